// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of a fixed-width widget fits its widget, in every language: the main window with an
// emulated keyboard and mouse (the home page, the device page with its key, lighting, mouse and
// performance pages, the macro page), the on-board editor and the dialogs, built in each
// translation and in the program's font. A text is measured in the widget's own font (its style
// sheet's, once polished) against the room the style leaves for it inside the widget. In Arabic,
// every word of those texts is drawn joined, as wide as the same word laid out in a font that has
// the Arabic letters. The hover cards show each of their texts whole.

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "CustomButton.h"
#include "DAppllication.h"
#include "DCustomEventListItem.h"
#include "DCustomEventWidget.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DeviceModels.h"
#include "DFirwareInfoShow.h"
#include "DLoginWidget.h"
#include "DMainWidget.h"
#include "DOnboardPage.h"
#include "DSettingsDia.h"
#include "DTipInfoDia.h"
#include "DUpdateFirmwareDia.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FirstEnumeration.h"
#include "keyboardButCustom.h"
#include "keyboardKeyTool.h"
#include "keyboardPage.h"
#include "macroMenuToolWidget.h"
#include "onboardExplainDia.h"
#include "onboardKeyboardKeyTool.h"
#include "onboardProfileMenuToolWidget.h"
#include "proFileOperateMenuToolWidget.h"
#include "QtLinguist.h"
#include "SliderToolArea.h"
#include "SmallestMainWindow.h"
#include "SoftKeyboardButCustom.h"
#include "SVColorArea.h"
#include "UpdateFirmwareInfoItem.h"
#include "UpdateRowLevels.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMetaEnum>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 30000;

// Where a widget is: its nearest class of the program and its own name.
QString placeOf(const QWidget *widget)
{
    QString owner;
    for (const QObject *o = widget->parent(); o; o = o->parent()) {
        const QByteArray name = o->metaObject()->className();
        if (!name.startsWith('Q')) {
            owner = QString::fromLatin1(name);
            break;
        }
    }
    const QString own =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return owner.isEmpty() ? own : owner + QLatin1Char('/') + own;
}

// The text as drawn: a single '&' marks a mnemonic and is not drawn.
QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int plainWidth(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return qCeil(widest);
}

struct Need {
    int width = 0;
    int room = 0;
    int height = 0;      // 0: not checked
    int roomHeight = 0;  // 0: not checked
};

bool isRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

Need labelNeed(QLabel *label)
{
    Need need;
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    need.room = room.width() - qMax(0, label->indent());
    const bool fixedHeight = label->minimumHeight() == label->maximumHeight();
    if (isRich(label)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        if (label->wordWrap()) {
            document.setTextWidth(need.room);
            need.width = qCeil(qMin(document.idealWidth(), qreal(need.room)));
            if (document.idealWidth() > need.room)
                need.width = qCeil(document.idealWidth());
        } else {
            need.width = qCeil(document.idealWidth());
        }
        if (fixedHeight) {
            need.height = qCeil(document.size().height());
            need.roomHeight = room.height();
        }
        return need;
    }
    const QString text = label->hasSelectedText() ? label->text() : label->text();
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, need.room, 100000), Qt::TextWordWrap, text);
        need.width = bounds.width();
        if (fixedHeight) {
            need.height = bounds.height();
            need.roomHeight = room.height();
        }
    } else {
        need.width = plainWidth(text, label->font());
        if (fixedHeight && text.contains(QLatin1Char('\n'))) {
            need.height = metrics.lineSpacing() * (text.count(QLatin1Char('\n')) + 1);
            need.roomHeight = room.height();
        }
    }
    return need;
}

constexpr int kFrameWidth = 1;  // the framed buttons' sheets draw a 1 px border
constexpr int kBreath = 3;

// A push button whose style sheet draws a frame around it: the nearest sheet, its own or an
// ancestor's, that has a rule for push buttons gives them a 1 px border.
bool framedBySheet(const QAbstractButton *button)
{
    if (!qobject_cast<const QPushButton *>(button))
        return false;
    static const QRegularExpression buttonRule(QStringLiteral("QPushButton\\s*\\{([^}]*)\\}"));
    static const QRegularExpression border(QStringLiteral("border\\s*:\\s*1px"));
    for (const QWidget *w = button; w; w = w->parentWidget()) {
        const QRegularExpressionMatch rule = buttonRule.match(w->styleSheet());
        if (rule.hasMatch())
            return border.match(rule.captured(1)).hasMatch();
    }
    return false;
}

Need buttonNeed(QAbstractButton *button)
{
    Need need;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const int text = plainWidth(withoutMnemonic(button->text()), button->font());
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    if (framedBySheet(button)) {
        // Text in a frame keeps some room from it on either side, in every language.
        need.room = button->width() - 2 * kFrameWidth;
        need.width = text + icon + 2 * kBreath;
        return need;
    }
    if (qobject_cast<QToolButton *>(button)) {
        // A tool button draws its label across the whole button, less a frame of two pixels.
        need.room = button->width() - 4;
    } else {
        need.room = button->style()->subElementRect(contents, &option, button).width();
    }
    need.width = text + icon;
    return need;
}

// The widget's text when it is a label or a button that does not fit; one line.
void checkWidget(QWidget *widget, QStringList *faults, int *checked)
{
    // The keys' legends are fitted to their keys and checked by their own test.
    if (qobject_cast<SoftKeyboardButCustom *>(widget) || qobject_cast<keyboardButCustom *>(widget))
        return;
    // The widgets that draw their text themselves, in a room of their own.
    QString painted;
    QFont paintedFont;
    QRect paintedRoom;
    if (auto *custom = qobject_cast<CustomButton *>(widget)) {
        painted = custom->caption();
        paintedFont = custom->captionFont();
        paintedRoom = custom->captionRect() & custom->rect();
    } else if (auto *slider = qobject_cast<SliderToolArea *>(widget)) {
        painted = slider->title();
        paintedFont = slider->titleFont();
        paintedRoom = slider->titleRect() & slider->rect();
    }
    if (!painted.isEmpty()) {
        ++*checked;
        const int width = plainWidth(painted, paintedFont);
        if (width > paintedRoom.width())
            *faults << QStringLiteral("%1 \"%2\": %3 px wide, room for %4")
                           .arg(placeOf(widget), painted)
                           .arg(width)
                           .arg(paintedRoom.width());
        return;
    }
    auto *label = qobject_cast<QLabel *>(widget);
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!label && !button)
        return;
    const QString text = label ? label->text() : button->text();
    if (text.trimmed().isEmpty())
        return;
    const Need need = label ? labelNeed(label) : buttonNeed(button);
    ++*checked;
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    if (need.width > need.room)
        *faults << QStringLiteral("%1 \"%2\": %3 px wide, room for %4")
                       .arg(placeOf(widget), shown)
                       .arg(need.width)
                       .arg(need.room);
    else if (need.roomHeight > 0 && need.height > need.roomHeight)
        *faults << QStringLiteral("%1 \"%2\": %3 px high, room for %4")
                       .arg(placeOf(widget), shown)
                       .arg(need.height)
                       .arg(need.roomHeight);
}

// The shown widget and everything below it as the user can come to see it: each page of a stacked
// widget in turn and each hidden part shown for a moment, laid out in place. The stacks' own
// signals stay quiet, so no page reacts to the walk.
void walk(QWidget *widget, QStringList *faults, int *checked)
{
    checkWidget(widget, faults, checked);
    if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        const QSignalBlocker quiet(stack);
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            walk(stack->widget(i), faults, checked);
        }
        stack->setCurrentIndex(current);
        QCoreApplication::processEvents();
        return;
    }
    const QList<QWidget *> children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        if (child->isHidden()) {
            child->show();
            QCoreApplication::processEvents();
            walk(child, faults, checked);
            child->hide();
            QCoreApplication::processEvents();
        } else {
            walk(child, faults, checked);
        }
    }
}

// The width of the ink the text leaves, drawn on its own in one line.
int inkWidth(const std::function<void(QPainter *)> &draw, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        draw(&painter);
    }
    int left = width;
    int right = -1;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qGray(line[x]) < 160) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

// A proportional family that has the Arabic letters, to lay the words out for comparison.
// The width of a text, and the height of a line, in the font at a pixel size.
qreal advanceAt(const QFont &font, int pixels, const QString &text)
{
    QFont sized(font);
    sized.setPixelSize(pixels);
    return QFontMetricsF(sized).horizontalAdvance(text);
}

qreal lineHeightAt(const QFont &font, int pixels)
{
    QFont sized(font);
    sized.setPixelSize(pixels);
    return QFontMetricsF(sized).height();
}

// Texts of a language's letters that a hover card's line of this font and room shows whole only
// by its last resorts: "two lines" (two words, too wide for one line even at 10 px, each fitting
// its line), "11 px" and "10 px" (one word, too wide at a pixel more). Each is the shortest of its
// kind; a kind no run of the letters gives is left out and named in faults.
QMap<QString, QString> textsAtTheLimits(const QFont &font, const QSize &room, const QString &letters,
                                        QStringList *faults)
{
    QMap<QString, QString> texts;
    const int base = QFontInfo(font).pixelSize();
    const qreal width = room.width();
    if (letters.isEmpty() || base < 12) {
        *faults << QStringLiteral("no texts at the limits for a line of %1 px").arg(base);
        return texts;
    }
    // Pixel of slack either way: what fits fits clearly, what does not clearly does not.
    const auto fitsAt = [&](int pixels, const QString &word, int lines) {
        return advanceAt(font, pixels, word) <= width - 1 && lineHeightAt(font, pixels) * lines <= room.height() - 1;
    };
    for (int start = 0; start < letters.size() && texts.size() < 3; ++start) {
        QString word;
        for (int n = 0; n < 400; ++n) {
            word += letters.at((start + n) % letters.size());
            for (int pixels : {11, 10}) {
                const QString kind = QStringLiteral("%1 px").arg(pixels);
                if (!texts.contains(kind) && advanceAt(font, pixels + 1, word) > width + 1 && fitsAt(pixels, word, 1))
                    texts.insert(kind, word);
            }
            const QString two = word + QLatin1Char(' ') + word;
            if (!texts.contains(QStringLiteral("two lines")) && advanceAt(font, 10, two) > width + 1) {
                for (int pixels = base; pixels >= 10; --pixels) {
                    if (fitsAt(pixels, word, 2)) {
                        texts.insert(QStringLiteral("two lines"), two);
                        break;
                    }
                }
            }
            if (advanceAt(font, 10, word) > width + 1)
                break;
        }
    }
    for (const QString &kind : {QStringLiteral("two lines"), QStringLiteral("11 px"), QStringLiteral("10 px")}) {
        if (!texts.contains(kind))
            *faults << QStringLiteral("no text of \"%1\" that needs %2").arg(letters, kind);
    }
    return texts;
}

QString arabicFamily()
{
    const QFontDatabase fonts;
    const QStringList families = fonts.families(QFontDatabase::Arabic);
    if (families.contains(QStringLiteral("DejaVu Sans")))
        return QStringLiteral("DejaVu Sans");
    for (const QString &family : families) {
        if (!fonts.isFixedPitch(family))
            return family;
    }
    return QString();
}

// Each Arabic word of a label's or button's text, drawn in the widget's own font, is as wide as
// the word laid out by QTextLayout in a font with the Arabic letters: letters set apart (a face
// without Arabic shaping, a spacing) make it wider.
void checkArabicWords(QWidget *widget, const QString &reference, QStringList *faults, int *checked)
{
    auto *label = qobject_cast<QLabel *>(widget);
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!label && !button)
        return;
    widget->ensurePolished();
    const QString text =
        label ? (isRich(label) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text())
              : withoutMnemonic(button->text());
    static const QRegularExpression word(QStringLiteral("[\\x{0620}-\\x{064A}\\x{066E}-\\x{06D3}]{2,}"));
    QFont laidOut = widget->font();
    laidOut.setFamily(reference);
    laidOut.setWeight(widget->font().weight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString shown = match.next().captured();
        const QFont font = widget->font();
        const int size = QFontMetrics(font).height() * 4;
        const int drawn = inkWidth(
            [&](QPainter *painter) {
                painter->setFont(font);
                painter->drawText(QRect(0, 0, size * shown.size(), size), Qt::AlignCenter, shown);
            },
            size * shown.size(), size);
        QTextLayout layout(shown, laidOut);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const int expected = inkWidth([&](QPainter *painter) { layout.draw(painter, QPointF(size, size / 4)); },
                                      size * shown.size(), size);
        ++*checked;
        if (drawn > expected * 1.15 || drawn < expected * 0.85)
            *faults << QStringLiteral("%1 \"%2\": drawn %3 px wide, laid out %4 px")
                           .arg(placeOf(widget), shown)
                           .arg(drawn)
                           .arg(expected);
    }
}

// Where a label draws its text, in the coordinates of `in`: the text's own width and lines,
// aligned in the label's room as the label aligns it, cut by the label. A plain text's alignment
// follows the direction of the text itself (a version number stays left-aligned in Arabic), a
// rich text's that of the layout.
QRect drawnText(const QLabel *label, const QWidget *in)
{
    const Qt::LayoutDirection direction = isRich(label)                   ? label->layoutDirection()
                                          : label->text().isRightToLeft() ? Qt::RightToLeft
                                                                          : Qt::LeftToRight;
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(label->font());
    const QSize size(plainWidth(label->text(), label->font()), metrics.height() * (label->text().count('\n') + 1));
    const QRect text = QStyle::alignedRect(direction, label->alignment(), size, room) & label->rect();
    return QRect(label->mapTo(in, text.topLeft()), text.size());
}

constexpr int kTextGap = 4;  // room kept between a text and what is beside it

// The room between two rectangles side by side; a large number when one is above the other.
int gapBetween(const QRect &a, const QRect &b)
{
    if (a.bottom() < b.top() || b.bottom() < a.top())
        return 1000;
    return qMax(b.left() - a.right() - 1, a.left() - b.right() - 1);
}

bool shownText(const QLabel *label)
{
    return label->isVisible() && !label->text().trimmed().isEmpty();
}

// A text keeps its gap from a neighbour's text or box.
void checkApart(const QString &what, const QRect &text, const QString &other, const QRect &box, QStringList *faults,
                int *checked)
{
    ++*checked;
    const int gap = gapBetween(text, box);
    if (gap < kTextGap)
        *faults << QStringLiteral("%1 is %2 px from %3").arg(what).arg(gap).arg(other);
}

constexpr int kTabRoom = 6;  // the least room between a tab's text and its edges

// The device page's tab buttons (bottom tool strip, lighting zones, mode and on-board layers):
// each text, in its bold font, stays clear of both edges of its tab. A hidden strip whose parent
// is shown is shown for a moment.
void checkTabs(QWidget *page, QStringList *faults, int *checked)
{
    for (const char *strip : {"frame_7", "frame_19", "frame_ModeSelect", "frame_Onboard"}) {
        QWidget *frame = nullptr;
        for (QWidget *candidate : page->findChildren<QWidget *>(QLatin1String(strip))) {
            if (placeOf(candidate).startsWith(QLatin1String("DDevicePage/")))
                frame = candidate;
        }
        if (!frame || !frame->parentWidget()->isVisible())
            continue;
        const bool hidden = frame->isHidden();
        frame->show();
        QCoreApplication::processEvents();
        for (auto *tab : frame->findChildren<QPushButton *>()) {
            if (!tab->isVisible() || tab->text().trimmed().isEmpty())
                continue;
            ++*checked;
            const int width = plainWidth(withoutMnemonic(tab->text()), tab->font());
            if (width + 2 * kTabRoom > tab->width())
                *faults << QStringLiteral("%1 \"%2\": %3 px wide with its padding, tab %4 px")
                               .arg(placeOf(tab), tab->text())
                               .arg(width + 2 * kTabRoom)
                               .arg(tab->width());
        }
        if (hidden)
            frame->hide();
    }
}

// The labels beside a colour wheel (R, G, B and their kin) are neither covered by the wheel nor
// cut by the edge of their view.
void checkBesideWheels(QWidget *root, QStringList *faults, int *checked)
{
    for (SVColorArea *wheel : root->findChildren<SVColorArea *>()) {
        if (!wheel->isVisible())
            continue;
        QWidget *view = wheel->parentWidget();
        while (view->parentWidget() && QByteArray(view->metaObject()->className()).startsWith('Q'))
            view = view->parentWidget();
        const QRect disc(wheel->mapTo(view, QPoint()), wheel->size());
        for (QLabel *label : view->findChildren<QLabel *>()) {
            if (!shownText(label))
                continue;
            ++*checked;
            const QRect text = drawnText(label, label);
            const QString name = QStringLiteral("%1 \"%2\"").arg(placeOf(label), label->text());
            if (!label->visibleRegion().boundingRect().contains(text))
                *faults << name + QStringLiteral(": cut by the edge of its view");
            else
                checkApart(name, drawnText(label, view), QStringLiteral("the colour wheel"), disc, faults, checked);
        }
    }
}

// A toast stays off a widget the user would read or press while it shows.
void checkToastClear(QWidget *host, const QWidget *widget, QStringList *faults, int *checked)
{
    auto *toast = host->findChild<CbNotice *>();
    if (!toast || !toast->isVisible() || !widget->isVisible())
        return;
    ++*checked;
    const QRect box(widget->mapTo(host, QPoint()), widget->size());
    if (toast->geometry().intersects(box))
        *faults << QStringLiteral("%1 \"%2\" lies over %3").arg(placeOf(toast), toast->text(), placeOf(widget));
}

constexpr int kToastSlack = 3;  // halves rounded apart and the page's 1 px border

// The device page's toast stands in the middle of what the rail and the panel beside it leave of
// the page: right of them in a left-to-right layout, left of them (mirrored) in a right-to-left one.
void checkToastBesideRail(QWidget *page, const CbNotice *toast, QStringList *faults, int *checked)
{
    QRect block;
    for (const char *name : {"frame", "frame_Custom"}) {
        for (QWidget *part : page->findChildren<QWidget *>(QLatin1String(name))) {
            if (part->isVisible() && placeOf(part).startsWith(QLatin1String("DDevicePage/")))
                block |= QRect(part->mapTo(page, QPoint()), part->size());
        }
    }
    ++*checked;
    if (block.isEmpty()) {
        *faults << QStringLiteral("DDevicePage: no rail");
        return;
    }
    const bool railOnLeft = block.center().x() < page->width() / 2;
    const int freeLeft = railOnLeft ? block.right() + 1 : 0;
    const int freeRight = railOnLeft ? page->width() : block.left();
    const int middle = (freeLeft + freeRight) / 2;
    const int centre = toast->geometry().center().x();
    if (qAbs(centre - middle) > kToastSlack)
        *faults << QStringLiteral("%1 \"%2\" is centred at x %3, the page beside the rail at %4 (%5 to %6)")
                       .arg(placeOf(toast), toast->text())
                       .arg(centre)
                       .arg(middle)
                       .arg(freeLeft)
                       .arg(freeRight);
}

// Every row of the update window's list lies inside the list from side to side: no text and no
// button of it is cut by the window's edge, whichever row is scrolled into view.
void checkRowsAcrossList(DUpdateFirmwareDia *window, QStringList *faults, int *checked)
{
    auto *list = window->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
    if (!list) {
        *faults << QStringLiteral("DUpdateFirmwareDia: no list");
        return;
    }
    const QWidget *viewport = list->viewport();
    for (UpdateFirmwareInfoItem *row : window->findChildren<UpdateFirmwareInfoItem *>()) {
        for (QWidget *part : row->findChildren<QWidget *>()) {
            if (!(qobject_cast<QLabel *>(part) || qobject_cast<QPushButton *>(part)) || !part->isVisible())
                continue;
            ++*checked;
            const QRect box(part->mapTo(viewport, QPoint()), part->size());
            if (box.left() < 0 || box.right() >= viewport->width())
                *faults << QStringLiteral("%1 \"%2\": %3 px to %4 px, the list %5 px wide")
                               .arg(placeOf(part), row->likeNameText().trimmed())
                               .arg(box.left())
                               .arg(box.right() + 1)
                               .arg(viewport->width());
        }
    }
}

// The height the label's text takes, line by line, in the fonts that draw it: a letter a fallback
// font draws (Cyrillic, Hangul, ...) brings that font's ascent and descent.
int linesHeight(const QLabel *label)
{
    QTextLayout layout(QString(label->text()).replace(QLatin1Char('\n'), QChar::LineSeparator), label->font());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(100000);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

// Every text of the update window's rows stands whole in its label, and every label whole in its
// row: no line is cut at the bottom where its letters go below the line, nor at the top. (Labels
// are visible also in the rows scrolled out of view.)
void checkRowLinesWhole(DUpdateFirmwareDia *window, QStringList *faults, int *checked)
{
    for (UpdateFirmwareInfoItem *row : window->findChildren<UpdateFirmwareInfoItem *>()) {
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            ++*checked;
            const QString name = QStringLiteral("%1 \"%2\"").arg(placeOf(label), label->text());
            const int needed = linesHeight(label);
            const int room = label->contentsRect().height() - 2 * label->margin();
            const QRect box(label->mapTo(row, QPoint()), label->size());
            if (needed > room)
                *faults << QStringLiteral("%1: %2 px high, room for %3").arg(name).arg(needed).arg(room);
            else if (!row->rect().contains(box))
                *faults << QStringLiteral("%1: %2 px to %3 px, the row %4 px high")
                               .arg(name)
                               .arg(box.top())
                               .arg(box.bottom() + 1)
                               .arg(row->height());
        }
    }
}

}  // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setFont(DAppllication::programFont());
        DDataManager::getInstance();
        linguist = std::make_unique<QtLinguist>(QStringLiteral(ZELKA_TRANSLATION_DIR));
    }

    void cleanup()
    {
        linguist->loadLanguage(QtLinguist::English);
        emu::reset();
    }

    void everyFixedWidthText_data()
    {
        QTest::addColumn<int>("language");
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        QCOMPARE(languages.keyCount(), 14);
        for (int i = 0; i < languages.keyCount(); ++i)
            QTest::newRow(languages.key(i)) << languages.value(i);
    }

    void everyFixedWidthText()
    {
        QFETCH(int, language);
        QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
        QCoreApplication::processEvents();

        emu::reset();
        emu::plug(emu::keyboardSpec(QStringLiteral("ZK104A")));
        emu::plug(emu::mouseSpec());
        DMainWidget::StartOptions options = emulatedStartOptions();
        options.trayAvailable = [] { return true; };
        auto window = std::make_unique<DMainWidget>(options);
        QVERIFY(firstEnumeration::applied(*window));
        window->resize(1280, 715);
        window->show();
        auto *page = window->findChild<DDevicePage *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->profileXmlPath().isEmpty(), kLoadTimeoutMs);

        // The forms that are not part of the window until the user opens them, and the hover cards.
        std::vector<std::unique_ptr<QWidget>> forms;
        forms.emplace_back(new DSettingsDia);
        // The update window at its smallest size with a row for every model, so many that the list
        // scrolls: each name whole beside its caption, each row across the list's width.
        auto *update = new DUpdateFirmwareDia;
        forms.emplace_back(update);
        update->resize(update->minimumSize().expandedTo(update->minimumSizeHint()));
        for (const models::DeviceModel &model : models::deviceModels()) {
            HidDeviceInfo record;
            qstrcpy(record.hidName, model.code);
            qstrcpy(record.version, "V1.02.07");
            qstrcpy(record.newVersion, "V1.03.11");
            const UpdateFirmwareInfoItem *row = update->addWaitingDevice(record, QStringLiteral("1"));
            QVERIFY2(row->likeNameText().startsWith(QLatin1String(model.productName)), model.code);
        }
        forms.emplace_back(new DFirwareInfoShow);
        forms.emplace_back(new DTipInfoDia);
        forms.emplace_back(new DLoginWidget);
        forms.emplace_back(new onboardExplainDia);
        forms.emplace_back(new macroMenuToolWidget);
        forms.emplace_back(new proFileOperateMenuToolWidget);
        forms.emplace_back(new onboardProfileMenuToolWidget(0));
        forms.emplace_back(new onboardProfileMenuToolWidget(1));
        forms.emplace_back(new DCustomEventWidget);
        auto *onboard = new DOnboardPage;
        onboard->setKeyboardModel(QStringLiteral("ZK104A"));
        forms.emplace_back(onboard);
        auto *keyCard = new keyboardKeyTool;
        keyCard->setKeyInfo(QStringLiteral("ZK104A"), -10, QStringLiteral("Fn"));
        forms.emplace_back(keyCard);
        auto *onboardCard = new onboardKeyboardKeyTool;
        onboardCard->setKeyInfo(QStringLiteral("ZK104A"), -10, QString(), QString(), QStringLiteral("Fn"));
        forms.emplace_back(onboardCard);

        int checked = 0;
        QStringList faults;
        walk(window.get(), &faults, &checked);
        for (const auto &form : forms) {
            form->show();
            QCoreApplication::processEvents();
            walk(form.get(), &faults, &checked);
            if (form.get() == update)
                checkRowsAcrossList(update, &faults, &checked);
            form->hide();
        }
        // The hover cards' second line names the key's kind of assignment, each in its turn.
        const char *const kinds[] = {"Default", "Macro", "Remap key",      "key combination",    "Multimedia", "Mouse",
                                     "Disable", "Text",  "Switch profile", "Launch application", "Shortcuts"};
        auto *kindLine = keyCard->findChild<QLabel *>(QStringLiteral("label_Kind"));
        QVERIFY(kindLine);
        for (const char *kind : kinds) {
            kindLine->setText(QCoreApplication::translate("keyboardKeyTool", kind));
            checkWidget(kindLine, &faults, &checked);
            onboardCard->setKeyInfo(QStringLiteral("ZK104A"), 4, QStringLiteral("A"),
                                    QCoreApplication::translate("DOnboardPage", kind), QStringLiteral("A"));
            walk(onboardCard, &faults, &checked);
        }

        faults.removeDuplicates();
        for (const QString &fault : qAsConst(faults))
            qWarning("%s", qPrintable(fault));
        qInfo("%-10s %4d texts, %3d cut", QTest::currentDataTag(), checked, int(faults.size()));
        QVERIFY2(faults.isEmpty(), "texts are cut, listed above");

        if (language != QtLinguist::Arabic)
            return;
        const QString reference = arabicFamily();
        QVERIFY2(!reference.isEmpty(), "no proportional font with Arabic letters is installed");
        int words = 0;
        QStringList apart;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (const auto &form : forms)
            widgets += form->findChildren<QWidget *>();
        for (QWidget *widget : qAsConst(widgets))
            checkArabicWords(widget, reference, &apart, &words);
        apart.removeDuplicates();
        for (const QString &fault : qAsConst(apart))
            qWarning("%s", qPrintable(fault));
        qInfo("%-10s %4d Arabic words, %3d set apart", QTest::currentDataTag(), words, int(apart.size()));
        QVERIFY(words > 100);
        QVERIFY2(apart.isEmpty(), "Arabic words are drawn with their letters apart, listed above");
    }

    // The hover card of the Fn key, over the keyboard view and over the on-board editor's FN1
    // layer, in the smallest window: every line shows its text whole and inside its line, and in
    // Arabic every word joined.
    void hoverCardsShowTheirTextsWhole_data() { everyFixedWidthText_data(); }

    void hoverCardsShowTheirTextsWhole()
    {
        QFETCH(int, language);
        QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
        QCoreApplication::processEvents();

        emu::reset();
        const emu::DeviceId keyboard = emu::plug(emu::keyboardSpec(QStringLiteral("ZK104A")));
        std::unique_ptr<DMainWidget> window;
        const QString failed = showSmallestMainWindow(window, kLoadTimeoutMs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        auto *page = window->findChild<DDevicePage *>();
        QVERIFY(page);
        window->onHomePageDeviceItemClick(emu::configurationPath(keyboard));
        QTRY_VERIFY_WITH_TIMEOUT(page->currentHidPath() == emu::configurationPath(keyboard)
                                     && !page->profileXmlPath().isEmpty() && page->findChild<keyboardPage *>(),
                                 kLoadTimeoutMs);

        QStringList faults;
        int checked = 0;
        const QString reference = language == QtLinguist::Arabic ? arabicFamily() : QString();
        QVERIFY2(language != QtLinguist::Arabic || !reference.isEmpty(),
                 "no proportional font with Arabic letters is installed");
        int words = 0;
        QStringList apart;
        // Each line fits its label, none is cut, and the last reads as the text given.
        const auto checkCard = [&](QWidget *card, const QString &last) {
            const QList<QLabel *> lines = card->findChildren<QLabel *>();
            QCOMPARE(lines.size(), 3);
            for (QLabel *line : lines) {
                checkWidget(line, &faults, &checked);
                if (line->text().contains(QChar(0x2026)))
                    faults << QStringLiteral("%1 \"%2\" is cut").arg(placeOf(line), line->text());
                if (!reference.isEmpty())
                    checkArabicWords(line, reference, &apart, &words);
            }
            const QString shown = lines.last()->text();
            if (QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) != last
                && QString(shown).remove(QLatin1Char('\n')) != last)
                faults << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(placeOf(lines.last()), shown, last);
        };

        // Texts of the language's letters at the limits of a line (see textsAtTheLimits), shown in
        // it by `show`: each whole, inside the line, in a font of at least 10 px.
        const auto checkLimits = [&](QLabel *line, const std::function<void(const QString &)> &show,
                                     const QString &source) {
            QString letters = source;
            letters.remove(QRegularExpression(QStringLiteral("[\\s+/\\x{2026}]")));
            show(QStringLiteral("A"));
            line->ensurePolished();
            const QSize room = line->contentsRect().adjusted(1, 0, -1, 0).size();
            const QMap<QString, QString> texts = textsAtTheLimits(line->font(), room, letters, &faults);
            for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
                show(text.value());
                line->ensurePolished();
                const QString shown = line->text();
                const QString where = QStringLiteral("%1, a text that needs %2,").arg(placeOf(line), text.key());
                if (QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) != text.value()
                    && QString(shown).remove(QLatin1Char('\n')) != text.value())
                    faults << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(where, shown, text.value());
                if (QFontInfo(line->font()).pixelSize() < 10)
                    faults
                        << QStringLiteral("%1 is shown at %2 px").arg(where).arg(QFontInfo(line->font()).pixelSize());
                const QFontMetricsF metrics(line->font());
                const QStringList lines = shown.split(QLatin1Char('\n'));
                bool inside = metrics.height() * lines.size() <= room.height() + 0.5;
                for (const QString &part : lines)
                    inside = inside && metrics.horizontalAdvance(part) <= room.width() + 0.5;
                if (!inside)
                    faults << QStringLiteral("%1 \"%2\" does not fit its line").arg(where, shown);
                checkWidget(line, &faults, &checked);
            }
        };

        // The key view's card.
        keyboardButCustom *fn = page->findChild<keyboardPage *>()->getKeyButtonMap().value(-10);
        QVERIFY(fn);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(fn, &enter);
        ArrowWidget *popup = page->findChild<keyboardPage *>()->keyTipPopup();
        QVERIFY(popup && popup->isVisible());
        checkCard(popup->findChild<keyboardKeyTool *>(),
                  QCoreApplication::translate("keyboardKeyTool", "Cannot be remapped"));
        auto *keyCard = popup->findChild<keyboardKeyTool *>();
        checkLimits(
            keyCard->findChild<QLabel *>(QStringLiteral("label_Caption")),
            [keyCard](const QString &text) { keyCard->setKeyInfo(QStringLiteral("ZK104A"), 4, text); },
            QCoreApplication::translate("keyboardKeyTool", "Cannot be remapped"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(fn, &leave);

        // The on-board editor's, on the FN1 layer.
        page->findChild<QAbstractButton *>(QStringLiteral("pushButton_OnboardMode"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(page->onboardPage() && page->onboardPage()->getKeyButtonMap().contains(-10),
                                 kLoadTimeoutMs);
        page->findChild<QAbstractButton *>(QStringLiteral("pushButton_FN1"))->click();
        SoftKeyboardButCustom *onboardFn = page->onboardPage()->getKeyButtonMap().value(-10);
        emit onboardFn->sigCustomButMouseEnter();
        popup = page->onboardPage()->hoverPopup();
        QVERIFY(popup && popup->isVisible());
        checkCard(popup->findChild<onboardKeyboardKeyTool *>(),
                  QCoreApplication::translate("onboardKeyboardKeyTool", "Cannot be remapped"));
        // Each of its lines: the caption, the kind and the value.
        auto *onboardCard = popup->findChild<onboardKeyboardKeyTool *>();
        const QList<QLabel *> onboardLines = onboardCard->findChildren<QLabel *>();
        for (int i = 0; i < onboardLines.size(); ++i) {
            checkLimits(
                onboardLines.at(i),
                [onboardCard, i](const QString &text) {
                    const QString a = QStringLiteral("A");
                    onboardCard->setKeyInfo(QStringLiteral("ZK104A"), 4, i == 2 ? text : a, i == 1 ? text : a,
                                            i == 0 ? text : a);
                },
                QCoreApplication::translate("onboardKeyboardKeyTool", "Cannot be remapped"));
        }
        emit onboardFn->sigCustomButMouseLeave();

        faults.removeDuplicates();
        apart.removeDuplicates();
        for (const QString &fault : qAsConst(faults))
            qWarning("%s", qPrintable(fault));
        for (const QString &fault : qAsConst(apart))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "the cards' texts are cut, listed above");
        QVERIFY(reference.isEmpty() || words > 0);
        QVERIFY2(apart.isEmpty(), "Arabic words are drawn with their letters apart, listed above");
    }

    // What lies beside a text keeps clear of it, in every language and in both directions: the
    // tabs' edges, the colour wheels, the other labels of an update row, the custom list's key
    // cells, and the toasts, the device page's standing beside the rail on its mirrored side.
    void textsKeepClearOfTheirNeighbours_data() { everyFixedWidthText_data(); }

    void textsKeepClearOfTheirNeighbours()
    {
        QFETCH(int, language);
        QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
        QCoreApplication::processEvents();
        const Qt::LayoutDirection direction = language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(QApplication::layoutDirection(), direction);

        emu::reset();
        const emu::DeviceId keyboard = emu::plug(emu::keyboardSpec(QStringLiteral("ZK104A")));
        const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
        DMainWidget::StartOptions options = emulatedStartOptions();
        options.trayAvailable = [] { return true; };
        auto window = std::make_unique<DMainWidget>(options);
        QVERIFY(firstEnumeration::applied(*window));
        window->resize(1280, 715);
        window->show();
        auto *page = window->findChild<DDevicePage *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->profileXmlPath().isEmpty(), kLoadTimeoutMs);
        const auto click = [page](const char *name) {
            auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            button->click();
            QCoreApplication::processEvents();
        };

        int checked = 0;
        QStringList faults;
        // The keyboard: its key pages with the on-screen keyboard, then its lighting.
        window->onHomePageDeviceItemClick(emu::configurationPath(keyboard));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), emu::configurationPath(keyboard), kLoadTimeoutMs);
        click("pushButton_SoftKeyboard");
        checkTabs(page, &faults, &checked);
        click("pushButton_Led");
        checkTabs(page, &faults, &checked);
        checkBesideWheels(page, &faults, &checked);
        // Without a sound server the sound effect says so in a toast, clear of the box beside it.
        click("toolButton_MusicalRhythm");
        auto *toast = page->findChild<CbNotice *>();
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible(), kLoadTimeoutMs);
        checkToastClear(page, page->findChild<QWidget *>(QStringLiteral("checkBox_LightSynchronize")), &faults,
                        &checked);
        checkToastBesideRail(page, toast, &faults, &checked);

        // The mouse: its DPI colours, then its lighting.
        window->onHomePageDeviceItemClick(emu::configurationPath(mouse));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), emu::configurationPath(mouse), kLoadTimeoutMs);
        click("pushButton_Custom");
        click("pushButton_MouseDpiConfig");
        checkTabs(page, &faults, &checked);
        checkBesideWheels(page, &faults, &checked);
        click("pushButton_Led");
        checkBesideWheels(page, &faults, &checked);

        // The update window's row, a version beside the next caption.
        DUpdateFirmwareDia update;
        HidDeviceInfo record;
        qstrcpy(record.hidName, "ZK104A");
        qstrcpy(record.version, "V1.02");
        qstrcpy(record.newVersion, "V1.03");
        UpdateFirmwareInfoItem *row = update.addWaitingDevice(record, QStringLiteral("1"));
        update.show();
        QCoreApplication::processEvents();
        QList<QLabel *> labels;
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (shownText(label))
                labels << label;
        }
        QVERIFY(labels.size() >= 7);
        // The row fits the window: nothing of it, least of all its button, is cut by the edge.
        for (QWidget *part : row->findChildren<QWidget *>()) {
            if ((qobject_cast<QLabel *>(part) || qobject_cast<QPushButton *>(part)) && part->isVisible()) {
                ++checked;
                if (part->visibleRegion().boundingRect() != part->rect())
                    faults << placeOf(part) + QStringLiteral(": cut by the edge of the window");
            }
        }
        // Each caption level with its value, whatever the caption's script.
        ++checked;
        faults << captionsOffLevel(row);
        for (int i = 0; i < labels.size(); ++i) {
            for (int j = i + 1; j < labels.size(); ++j)
                checkApart(QStringLiteral("%1 \"%2\"").arg(placeOf(labels[i]), labels[i]->text()),
                           drawnText(labels[i], row),
                           QStringLiteral("%1 \"%2\"").arg(placeOf(labels[j]), labels[j]->text()),
                           drawnText(labels[j], row), &faults, &checked);
        }

        // A custom list tile: what the key does, short or cut short, beside the key's cell.
        for (const char *value : {"0", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
            DCustomEventListItem tile;
            CustomKeyInfo info;
            qstrcpy(info.keyCode, "4");
            qstrcpy(info.keyChar, "A");
            qstrcpy(info.operateType, value[1] ? "6" : "3");
            qstrcpy(info.Value, value);
            tile.setEventInfo(info, {});
            tile.show();
            QCoreApplication::processEvents();
            auto *cell = tile.findChild<QWidget *>(QStringLiteral("frame_Left"));
            auto *event = tile.findChild<QLabel *>(QStringLiteral("label_CustomEvent"));
            QVERIFY(cell && event);
            checkApart(QStringLiteral("%1 \"%2\"").arg(placeOf(event), event->text()), drawnText(event, &tile),
                       QStringLiteral("the key cell"), QRect(cell->mapTo(&tile, QPoint()), cell->size()), &faults,
                       &checked);
        }

        // The settings' upgrade check that finds nothing says so clear of its own button.
        DSettingsDia settings;
        settings.show();
        QCoreApplication::processEvents();
        settings.showNoUpgradeableNotice();
        checkToastClear(&settings, settings.findChild<QWidget *>(QStringLiteral("pushButton_UpgradeCheck")), &faults,
                        &checked);

        faults.removeDuplicates();
        for (const QString &fault : qAsConst(faults))
            qWarning("%s", qPrintable(fault));
        qInfo("%-10s %4d neighbours, %3d too close", QTest::currentDataTag(), checked, int(faults.size()));
        QVERIFY2(faults.isEmpty(), "texts run into their neighbours, listed above");
    }

    // The update window's rows: each caption, name, version, progress and "Complete" whole, in every
    // language, with a row for every model and one of them complete.
    void updateRowsShowEveryLineWhole_data() { everyFixedWidthText_data(); }

    void updateRowsShowEveryLineWhole()
    {
        QFETCH(int, language);
        QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
        QCoreApplication::processEvents();
        DUpdateFirmwareDia update;
        QList<UpdateFirmwareInfoItem *> rows;
        for (const models::DeviceModel &model : models::deviceModels()) {
            HidDeviceInfo record;
            qstrcpy(record.hidName, model.code);
            qstrcpy(record.version, "V1.02.07");
            qstrcpy(record.newVersion, "V1.03.11");
            rows << update.addWaitingDevice(record, QStringLiteral("1"));
        }
        rows.first()->setProgress(100);
        rows.last()->showComplete();
        update.show();
        QVERIFY(QTest::qWaitForWindowExposed(&update));
        int checked = 0;
        QStringList faults;
        checkRowLinesWhole(&update, &faults, &checked);
        faults.removeDuplicates();
        for (const QString &fault : qAsConst(faults))
            qWarning("%s", qPrintable(fault));
        qInfo("%-10s %4d texts, %3d cut", QTest::currentDataTag(), checked, int(faults.size()));
        QVERIFY(checked > 0);
        QVERIFY2(faults.isEmpty(), "texts of the update window's rows are cut, listed above");
    }

private:
    std::unique_ptr<QtLinguist> linguist;
};

QTEST_MAIN(tst_TextFit)
#include "tst_TextFit.moc"
