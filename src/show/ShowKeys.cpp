#include "show/ShowKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QtGlobal>

namespace {

struct KeyCode
{
    int qtKey;
    int code;
};

// Keys other than letters, digits and F-keys, with the codes of the show's
// key table. Shifted symbols take the code of the key that types them, so
// that a key means the same with and without Shift.
constexpr KeyCode kKeys[] = {
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Tab, 0x09},
    {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_Escape, ShowKey::Escape},
    {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, ShowKey::PageUp},
    {Qt::Key_PageDown, ShowKey::PageDown},
    {Qt::Key_End, 0x23},
    {Qt::Key_Home, ShowKey::Home},
    {Qt::Key_Left, ShowKey::Left},
    {Qt::Key_Up, ShowKey::Up},
    {Qt::Key_Right, ShowKey::Right},
    {Qt::Key_Down, ShowKey::Down},
    {Qt::Key_Select, 0x29},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_Execute, 0x2B},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_Sleep, 0x5F},
    {Qt::Key_Exclam, 0x31},
    {Qt::Key_At, 0x32},
    {Qt::Key_NumberSign, 0x33},
    {Qt::Key_Dollar, 0x34},
    {Qt::Key_Percent, 0x35},
    {Qt::Key_AsciiCircum, 0x36},
    {Qt::Key_Ampersand, 0x37},
    {Qt::Key_Asterisk, 0x38},
    {Qt::Key_ParenLeft, 0x39},
    {Qt::Key_ParenRight, 0x30},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
    {Qt::Key_MediaNext, 0xB0},
    {Qt::Key_MediaPrevious, 0xB1},
    {Qt::Key_MediaStop, 0xB2},
    {Qt::Key_MediaPlay, 0xB3},
    {Qt::Key_MediaTogglePlayPause, 0xB3},
};

// The keypad's own keys, told apart from the main keyboard's by the keypad
// modifier.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// Keys that are never a key press of their own: Shift, Ctrl and the like,
// the lock keys, and the volume keys, which belong to the desktop.
bool ignoredKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
    case Qt::Key_VolumeDown:
    case Qt::Key_VolumeUp:
    case Qt::Key_VolumeMute:
    case Qt::Key_unknown:
    case 0:
        return true;
    default:
        return false;
    }
}

} // namespace

int showKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return (keypad ? ShowKey::Keypad0 : ShowKey::Digit0) + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 0x41 + (qtKey - Qt::Key_A); // Qt reports letters in upper case
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return ShowKey::F1 + (qtKey - Qt::Key_F1);
    }
    if (keypad) {
        for (const KeyCode &k : kKeypadKeys) {
            if (k.qtKey == qtKey) {
                return k.code;
            }
        }
    }
    for (const KeyCode &k : kKeys) {
        if (k.qtKey == qtKey) {
            return k.code;
        }
    }
    if (ignoredKey(qtKey)) {
        return 0;
    }
    // Any other key (a letter of another alphabet, a remote's special key)
    // is still a key: the show's last rule shows the next screen for it.
    return ShowKey::Other;
}

int showKeyCode(const QKeyEvent &event)
{
    return showKeyCode(event.key(), event.modifiers());
}

QEvent::Type ShowKeyEvent::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type ShowRedrawEvent::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void postShowKey(QObject *target, int code)
{
    if (target) {
        QCoreApplication::postEvent(target, new ShowKeyEvent(code));
    }
}
