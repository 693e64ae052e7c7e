#pragma once

#include "remote/RemoteService.h"

// The module's entry (RemoteServiceEntry); a program that links the server
// in registers it with ProgramModules::registerLinked.
extern "C" RemoteService *vesperonRemoteService(RemoteShow &show);
