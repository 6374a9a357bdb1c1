// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CbNoticeInterface.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QStringList>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPauseAnimation;
class QPropertyAnimation;
class QSequentialAnimationGroup;
class QTextLayout;

// A toast: a rounded, half-transparent pill with one message that stays fully visible
// for a moment, then fades out and hides itself. Only the fade is animated: while the notice
// stands still, its one timer is the end of its hold.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent);
    ~CbNotice() override;

    void setTextPixelSize(int px);
    void setBackgroundColor(const QColor &color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);

    void showAgain() override;
    void showText(QString text) override;
    void showTextAt(QString text, QPoint centre) override;
    // The text shown last.
    QString text() const;

    // A notice the user has to read whole: one that names a file set aside or says that something
    // is not saved. It stands near the bottom of its parent, inside the parent less the inset, its
    // text wrapped to that width (a name too long for a line breaks where it must; a line break in
    // the text starts a new line) and never taller than that area (the lines past its foot are left
    // out: a text is to name its files through NoticeFileName, which keeps them short), on an opaque background in a
    // text colour that reads on it, and stays fully visible for as long as the text takes to read (readingTime) before
    // it fades. A click hides it, as any notice.
    void showLastingText(const QString &text, const QMargins &inset = QMargins());
    // Several such notices at once, each on lines of its own, in their order. Those that the area
    // has no room for, or that would make it more than it stays long enough to be read
    // (kMostReadingTimeMs), are not squeezed in: the notice shows the first ones whole, and a last
    // line says how many more there are (textsLeftOut, for its owner to show once this one has
    // gone). The first is shown even when it alone is taller than the area, as showLastingText
    // shows it.
    void showLastingTexts(const QStringList &texts, const QMargins &inset = QMargins());
    bool isLasting() const;
    // Every text of the lasting notice shown last, those it had no room for included.
    QStringList lastingTexts() const;
    // The texts of the lasting notice shown last that it had no room for, in their order.
    QStringList textsLeftOut() const;
    // How long the text shown last stays fully visible before it fades, in milliseconds.
    int holdTime() const;
    // The time a lasting notice of this text stays fully visible: the time to read it at an
    // unhurried pace (a character of the East Asian scripts counts as three), never less than
    // kLeastReadingTimeMs and never more than kMostReadingTimeMs.
    static int readingTime(const QString &text);
    static constexpr int kLeastReadingTimeMs = 6000;
    static constexpr int kMostReadingTimeMs = 60000;
    // Where the text shown last is laid out, in the notice's coordinates.
    QRect textRect() const;
    // The area a lasting notice stands in, in its parent's coordinates: the parent less the inset
    // and a margin. As tall as the notice grows, never past it.
    QRect lastingArea() const;
    // The colours the text shown last is painted in.
    QColor paintedTextColor() const;
    QColor paintedBackgroundColor() const;

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int textWidth() const;
    void startShowing();
    // Lays a lasting notice's text out in lines of at most `width` pixels; its height in pixels.
    qreal layOutLines(QTextLayout *layout, const QString &text, qreal width) const;
    // How many of the lasting texts, the first ones, a room `height` pixels high holds with the line
    // that counts the others, and the notice's time lets be read; at least one.
    int textsThatFit(qreal width, qreal height) const;
    // What the notice says when it shows the first `count` lasting texts.
    QString lastingTextShowing(int count) const;
    // Sizes and places a lasting notice inside its parent.
    void placeLasting();

    int m_height = 40;
    int m_holdTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor{255, 49, 53, 255};
    QColor m_backgroundColor{25, 25, 25, 200};
    QPoint m_centre;
    QString m_text;
    bool m_lasting = false;
    QStringList m_lastingTexts;
    int m_shownTexts = 0;  // of m_lastingTexts, the first ones
    QMargins m_inset;
    // The hold, then the fade: one animation whose time tests and callers can set.
    QSequentialAnimationGroup *m_animation = nullptr;
    QPauseAnimation *m_hold = nullptr;
    QPropertyAnimation *m_fade = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
