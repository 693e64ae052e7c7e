#include "show/ShowChoiceDlg.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The letter after the single "&" of a button text, upper case; none without.
QChar accessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                return text.at(i + 1).toUpper();
            }
            ++i; // "&&" is a plain "&"
        }
    }
    return QChar();
}
} // namespace

CShowChoiceDlg::CShowChoiceDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("RClick"));
    // The show waits for this choice: nothing else takes keys or clicks meanwhile.
    setWindowModality(Qt::ApplicationModal);
    new QVBoxLayout(this);
}

QPushButton *CShowChoiceDlg::addButton(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    layout()->addWidget(button);
    return button;
}

QPushButton *CShowChoiceDlg::addChoice(const QString &text, const QString &name, int choice)
{
    QPushButton *button = addButton(text, name);
    connect(button, &QPushButton::clicked, this, [this, choice] {
        m_choice = choice;
        accept();
    });
    return button;
}

void CShowChoiceDlg::setDefaultChoice(QPushButton *button)
{
    m_default = button;
    button->setDefault(true);
}

bool CShowChoiceDlg::event(QEvent *event)
{
    // Tab and Backtab would move the focus; here they are keys like others.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QDialog::event(event);
}

void CShowChoiceDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_default) {
            m_default->click();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        QDialog::keyPressEvent(event); // closes without a choice
        return;
    default:
        break;
    }
    // An access key, typed with Alt or without, as in any dialog whose
    // buttons hold the focus.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const int key = event->key();
        const QChar typed =
            key >= Qt::Key_A && key <= Qt::Key_Z
                ? QChar(char16_t(key))
                : (event->text().isEmpty() ? QChar() : event->text().at(0).toUpper());
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (!typed.isNull() && button->isEnabled() && accessKey(button->text()) == typed) {
                button->click();
                event->accept();
                return;
            }
        }
    }
    event->accept(); // no other key does anything here
}
