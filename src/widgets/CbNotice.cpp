// SPDX-License-Identifier: GPL-3.0-or-later
#include "CbNotice.h"

#include "ThemeStyleSheets.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr int kBriefHoldMs = 1300;
// A lasting notice: its text this far in from its edges, the notice this far in from the edges of
// its area, its corners this round.
constexpr int kLastingPadX = 18;
constexpr int kLastingPadY = 10;
constexpr int kLastingMargin = 12;
constexpr qreal kLastingRadius = 12;
// Reading time: a moment to find the notice, then an unhurried reading pace.
constexpr int kFindMs = 2000;
constexpr int kPerCharacterMs = 60;

// A character of the scripts that say in one character what others say in a word or most of one.
bool isEastAsian(uint c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
           || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The time it takes to find and read a text, uncapped.
int timeToRead(const QString &text)
{
    int weight = 0;
    for (const uint c : text.toUcs4())
        weight += isEastAsian(c) ? 3 : 1;
    return kFindMs + kPerCharacterMs * weight;
}

}  // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        m_centre = QPoint(parent->x() + parent->width() / 2, parent->height() * 2 / 3);
        // A lasting notice follows its parent's size.
        parent->installEventFilter(this);
    } else {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QPoint origin = screen->virtualGeometry().topLeft();
            const QSize size = screen->geometry().size();
            m_centre = origin + QPoint(size.width() / 2, size.height() * 2 / 3);
        }
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);

    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(font);
    setTextPixelSize(20);

    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1.0);

    // A pause asks for no frames: Qt waits for its end with one timer, so a notice that stands
    // still wakes nobody until it fades.
    m_animation = new QSequentialAnimationGroup(this);
    m_hold = new QPauseAnimation;
    m_fade = new QPropertyAnimation(m_opacityEffect, "opacity");
    m_fade->setEasingCurve(QEasingCurve::Linear);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_animation->addAnimation(m_hold);  // the group owns its animations
    m_animation->addAnimation(m_fade);
    connect(m_animation, &QSequentialAnimationGroup::finished, this, &CbNotice::onHideAnimotionFinish);

    hide();
}

CbNotice::~CbNotice()
{
    // The animations go first: the fade animates the effect.
    delete m_animation;
    m_animation = nullptr;
    m_hold = nullptr;
    m_fade = nullptr;
}

void CbNotice::setTextPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

int CbNotice::textWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

void CbNotice::showAgain()
{
    hide();
    if (m_lasting) {
        placeLasting();
    } else {
        resize(textWidth() + 36, m_height);
        move(m_centre.x() - width() / 2, m_centre.y() - height() / 2);
    }
    startShowing();
}

void CbNotice::showText(QString text)
{
    showTextAt(text, QPoint());
}

void CbNotice::showTextAt(QString text, QPoint centre)
{
    hide();
    m_text = text;
    m_lasting = false;
    m_lastingTexts.clear();
    m_shownTexts = 0;
    m_holdTime = kBriefHoldMs;
    setFixedSize(textWidth() + 36, m_height);
    const QPoint c = centre.isNull() ? m_centre : centre;
    move(c.x() - width() / 2, c.y() - height() / 2);
    startShowing();
}

void CbNotice::showLastingText(const QString &text, const QMargins &inset)
{
    showLastingTexts(QStringList{text}, inset);
}

void CbNotice::showLastingTexts(const QStringList &texts, const QMargins &inset)
{
    hide();
    m_lasting = true;
    m_lastingTexts = texts;
    m_inset = inset;
    placeLasting();
    // The time to read what it shows: what it has no room for is read when it comes.
    m_holdTime = readingTime(m_text);
    startShowing();
}

bool CbNotice::isLasting() const
{
    return m_lasting;
}

QStringList CbNotice::lastingTexts() const
{
    return m_lasting ? m_lastingTexts : QStringList();
}

QStringList CbNotice::textsLeftOut() const
{
    return m_lasting ? m_lastingTexts.mid(m_shownTexts) : QStringList();
}

int CbNotice::holdTime() const
{
    return m_holdTime;
}

int CbNotice::readingTime(const QString &text)
{
    return qBound(kLeastReadingTimeMs, timeToRead(text), kMostReadingTimeMs);
}

qreal CbNotice::layOutLines(QTextLayout *layout, const QString &text, qreal width) const
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    // Each line of the text starts a line of its own.
    layout->setText(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator));
    layout->setFont(font());
    layout->setTextOption(option);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return height;
}

QString CbNotice::lastingTextShowing(int count) const
{
    QStringList lines = m_lastingTexts.mid(0, count);
    const int more = m_lastingTexts.size() - count;
    if (more > 0)
        //: The last line of a notice of files that has not the room, or the time to be read, for all the
        //: notices it was given: how many more notices there are (they show once this one has gone).
        lines.append(tr("and %n more", nullptr, more));
    return lines.join(QLatin1Char('\n'));
}

int CbNotice::textsThatFit(qreal width, qreal height) const
{
    // No more than the notice stays long enough to read, nor than its room holds. Each text starts a
    // line of its own, so the texts together are as tall as each laid out on its own, one above the
    // other: the first ones that fit so, then fewer while they and the line that counts the others
    // are too tall or too long together.
    int count = 0;
    qreal used = 0;
    int time = kFindMs;
    for (; count < m_lastingTexts.size(); ++count) {
        QTextLayout layout;
        used += layOutLines(&layout, m_lastingTexts.at(count), width);
        time += timeToRead(m_lastingTexts.at(count)) - kFindMs;
        if (used > height || time > kMostReadingTimeMs)
            break;
    }
    for (; count > 1; --count) {
        const QString text = lastingTextShowing(count);
        QTextLayout layout;
        if (layOutLines(&layout, text, width) <= height && timeToRead(text) <= kMostReadingTimeMs)
            break;
    }
    return qMin(int(m_lastingTexts.size()), qMax(1, count));
}

QRect CbNotice::lastingArea() const
{
    QRect area;
    if (const QWidget *parent = parentWidget())
        area = parent->rect();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    return area.marginsRemoved(m_inset).marginsRemoved(
        QMargins(kLastingMargin, kLastingMargin, kLastingMargin, kLastingMargin));
}

void CbNotice::placeLasting()
{
    const QRect area = lastingArea();
    const int lineWidth = qMax(1, area.width() - 2 * kLastingPadX);
    m_shownTexts = textsThatFit(lineWidth, qMax(m_height, area.height()) - 2 * kLastingPadY);
    m_text = lastingTextShowing(m_shownTexts);
    QTextLayout layout;
    const qreal textHeight = layOutLines(&layout, m_text, lineWidth);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
    // Never past its area: the lines beyond its foot are what it leaves out.
    const QSize size(
        int(std::ceil(widest)) + 2 * kLastingPadX,
        qMin(qMax(m_height, int(std::ceil(textHeight)) + 2 * kLastingPadY), qMax(m_height, area.height())));
    setFixedSize(size);
    move(area.left() + (area.width() - size.width()) / 2, qMax(area.top(), area.bottom() + 1 - size.height()));
}

QRect CbNotice::textRect() const
{
    return m_lasting ? rect().adjusted(kLastingPadX, kLastingPadY, -kLastingPadX, -kLastingPadY) : rect();
}

QColor CbNotice::paintedBackgroundColor() const
{
    // A lasting notice hides what lies below it: its text reads the same on every page.
    return m_lasting ? QColor(m_backgroundColor.red(), m_backgroundColor.green(), m_backgroundColor.blue())
                     : m_backgroundColor;
}

QColor CbNotice::paintedTextColor() const
{
    return m_lasting ? stylesheets::readableOn(m_textColor, paintedBackgroundColor()) : m_textColor;
}

bool CbNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_lasting && !isHidden())
        placeLasting();
    return QWidget::eventFilter(watched, event);
}

void CbNotice::startShowing()
{
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_opacityEffect->setOpacity(1.0);
    m_hold->setDuration(m_holdTime);
    m_fade->setDuration(m_fadeTime);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::onHideAnimotionFinish()
{
    // Hidden first: a listener may show the next notice at once.
    hide();
    emit sigFinished();
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // A press right of the far-left strip travels on to the page below.
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (m_lasting) {
        const QColor text = paintedTextColor();
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kLastingRadius, kLastingRadius);
        painter.fillPath(path, paintedBackgroundColor());
        painter.setPen(QPen(text, 1));
        painter.drawPath(path);
        const QRect room = textRect();
        QTextLayout layout;
        const qreal height = layOutLines(&layout, m_text, room.width());
        painter.setClipRect(room);
        layout.draw(&painter, QPointF(room.left(), room.top() + qMax(0.0, (room.height() - height) / 2)));
        return;
    }

    int radius = 12;
    if (m_height >= 38)
        radius = 22;
    else if (m_height < 25)
        radius = 3;

    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    painter.fillPath(path, m_backgroundColor);

    QPen pen = painter.pen();
    pen.setBrush(QBrush(m_textColor));
    painter.setPen(pen);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

QString CbNotice::text() const
{
    return m_text;
}
