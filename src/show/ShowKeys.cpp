#include "show/ShowKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

int showKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return (keypad ? ShowKey::Keypad0 : ShowKey::Digit0) + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 0x41 + (qtKey - Qt::Key_A); // Qt reports letters in upper case
    }
    switch (qtKey) {
    case Qt::Key_Escape:
        return ShowKey::Escape;
    case Qt::Key_PageUp:
        return ShowKey::PageUp;
    case Qt::Key_PageDown:
        return ShowKey::PageDown;
    case Qt::Key_Home:
        return ShowKey::Home;
    case Qt::Key_Left:
        return ShowKey::Left;
    case Qt::Key_Up:
        return ShowKey::Up;
    case Qt::Key_Right:
        return ShowKey::Right;
    case Qt::Key_Down:
        return ShowKey::Down;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_End:
        return 0x23;
    default:
        return 0;
    }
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

void postShowKey(QObject *target, int code)
{
    if (target) {
        QCoreApplication::postEvent(target, new ShowKeyEvent(code));
    }
}
