/*
 * Wraps the application's style so that its two toolbar overflow pictures come back as icons that
 * have read nothing yet. Such an icon keeps the wrapped style and the picture's id; the first
 * question about size, pixels or emptiness goes through icon(), which fetches the real picture
 * once and answers from it from then on. Other standard pictures pass straight through.
 */
#include "app/DeferredStyleIconsUi.h"

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace {

// A style picture read at its first use.
class DeferredIcon final : public QIconEngine
{
public:
    DeferredIcon(const QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    // A clone starts unread, even when this icon already has its picture, and fetches it for
    // itself.
    QIconEngine *clone() const override { return new DeferredIcon(m_style, m_which); }

private:
    QIcon &icon()
    {
        // Marked before the style is asked, so an empty answer is not asked for again. Once the
        // style is gone, the guarded pointer is null and the icon stays empty.
        if (!m_read) {
            m_read = true;
            if (m_style) {
                m_icon = m_style->standardIcon(m_which);
            }
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_read = false;
    QIcon m_icon;
};

class DeferredOverflowIconsStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            // The wrapped style is handed over, not this one, whose standardIcon() would answer
            // with another deferred icon and never reach a picture. QIcon takes ownership of the
            // engine.
            return QIcon(new DeferredIcon(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStyle *StyleWithDeferredOverflowIcons()
{
    return new DeferredOverflowIconsStyle;
}
