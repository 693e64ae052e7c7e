#pragma once

#include "remote/server/RemoteServer.h"

// The remote's choices kept between runs (the server itself always starts
// off): port, this PC only or the network, and the open stage view.
RemoteServer::Options LoadRemoteOptions();
void SaveRemoteOptions(const RemoteServer::Options &options);
