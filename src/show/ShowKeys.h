#pragma once

#include <QEvent>
#include <Qt>

class QKeyEvent;

// The show works on key codes of its own, whatever the platform calls them.
namespace ShowKey {
inline constexpr int Escape = 0x1B;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Digit0 = 0x30;  // to 0x39
inline constexpr int Keypad0 = 0x60; // to 0x69
inline constexpr int A = 0x41;
inline constexpr int B = 0x42;
inline constexpr int G = 0x47;
inline constexpr int J = 0x4A;
inline constexpr int Q = 0x51;
inline constexpr int R = 0x52;
inline constexpr int F1 = 0x70; // to F24, 0x87
// A key with no code of its own in the table; it advances like any other.
inline constexpr int Other = 0xFF;

inline bool isDigit(int code)
{
    return (code >= Digit0 && code <= Digit0 + 9) || (code >= Keypad0 && code <= Keypad0 + 9);
}
inline int digitValue(int code)
{
    return code >= Keypad0 ? code - Keypad0 : code - Digit0;
}
} // namespace ShowKey

// The one mapping from Qt's key events to show key codes: letters whatever
// the case, keypad digits apart from the main keyboard's. Every key is a show
// key but Shift, Ctrl, Alt and the like pressed alone, the lock keys and the
// volume keys, which give 0.
int showKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int showKeyCode(const QKeyEvent &event);

// A show key posted to the view (by the display window, the pop-up menus or
// the view itself); handled after the current key, in order.
class ShowKeyEvent : public QEvent
{
public:
    explicit ShowKeyEvent(int code) : QEvent(eventType()), m_code(code) {}
    int code() const { return m_code; }
    static QEvent::Type eventType();

private:
    int m_code;
};

// The display window lost its picture (its first paint, a new size): the
// view draws again what the congregation saw last, and nothing else; before
// the first screen of a show, that is screen 0.
class ShowRedrawEvent : public QEvent
{
public:
    ShowRedrawEvent() : QEvent(eventType()) {}
    static QEvent::Type eventType();
};

// Posts a show key to target (QCoreApplication::postEvent).
void postShowKey(class QObject *target, int code);
