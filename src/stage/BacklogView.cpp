#include "stage/BacklogView.h"

#include "platform/language/Language.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/WindowScale.h"
#include "script/MessageText.h"
#include "stage/Backlog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// In designed pixels of the game window's client area.
constexpr QRect kClientArea(0, 0, 605, 521);
// The white sheet the list lies on: as wide as the message window, so that a
// line of 35 cells fits beside the scroll bar; the veil above and below it
// takes the click that closes.
constexpr QRect kSheet(8, 24, 589, 473);
constexpr int kPadding = 8;       // around each message, inside the sheet
constexpr int kSpeakerHeight = 24; // the name's row, as msg0 is high

const QColor kVeil(0, 0, 0, 150);
const QColor kSpeakerColour(0, 0, 0);          // msg0
const QColor kTextColour(0x40, 0x40, 0x40);    // msg1's text colour
const QColor kCurrentBackground(0xEE, 0xF2, 0xFA);
const QColor kRule(0xD8, 0xD8, 0xD8);

constexpr int kSpeakerRole = Qt::UserRole;
constexpr int kLinesRole = Qt::UserRole + 1;

QFont scaled(QFont font, double factor)
{
    font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    return font;
}

// The lines of a message cut into rows of `cells` cells, as wide as they
// show in the message window, one character to a cell.
QList<QStringList> rowsOf(const QStringList& lines, int cells)
{
    QList<QStringList> rows;
    for (const QString& line : lines) {
        const QStringList characters = script::charactersOf(line);
        if (characters.isEmpty()) {
            rows.append(QStringList());
            continue;
        }
        for (qsizetype at = 0; at < characters.size(); at += cells)
            rows.append(characters.mid(at, cells));
    }
    return rows;
}

// Each message: its speaker on a row of its own (when it has one), then its
// text in the message window's cells, a rule below.
class EntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static int cellsPerRow(const QWidget* view)
    {
        const double factor = platform::windowScale(view);
        const double width = view->width() / factor;
        return std::max(1, int((width - 2 * kPadding) / script::kCellWidth));
    }

    static int designedHeight(const QModelIndex& index, int cells)
    {
        const bool named = !index.data(kSpeakerRole).toString().isEmpty();
        const qsizetype rows = rowsOf(index.data(kLinesRole).toStringList(), cells).size();
        return 2 * kPadding + (named ? kSpeakerHeight : 0) + int(rows) * script::kLineHeight;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* view = option.widget;
        const double factor = platform::windowScale(view);
        const int height = designedHeight(index, cellsPerRow(view));
        return QSize(view->width(), int(std::lround(height * factor)));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* view = option.widget;
        const double factor = platform::windowScale(view);
        const QRect area = option.rect;
        const bool current = option.state & QStyle::State_HasFocus;
        painter->save();
        painter->fillRect(area, current ? kCurrentBackground : QColor(Qt::white));
        const auto at = [&](double x, double y) {
            return QPointF(area.left() + x * factor, area.top() + y * factor);
        };
        double top = kPadding;
        const QString speaker = index.data(kSpeakerRole).toString();
        if (!speaker.isEmpty()) {
            const QFont font = scaled(platform::designFont(platform::kPGothic, 14.25, true), factor);
            painter->setFont(font);
            painter->setPen(kSpeakerColour);
            painter->drawText(at(kPadding, top) + QPointF(0, QFontMetricsF(font).ascent()), speaker);
            top += kSpeakerHeight;
        }
        const QFont font = scaled(platform::designFont(platform::kGothic, 12), factor);
        const double ascent = QFontMetricsF(font).ascent();
        painter->setFont(font);
        painter->setPen(kTextColour);
        for (const QStringList& row : rowsOf(index.data(kLinesRole).toStringList(), cellsPerRow(view))) {
            for (qsizetype cell = 0; cell < row.size(); ++cell)
                painter->drawText(at(kPadding + double(cell) * script::kCellWidth, top) + QPointF(0, ascent), row[cell]);
            top += script::kLineHeight;
        }
        painter->setPen(kRule);
        painter->drawLine(area.bottomLeft(), area.bottomRight());
        painter->restore();
    }
};

// The list of messages. Its rows are as high as the window's scale makes
// them: laid out again whenever its size changes (full screen on or off).
class BacklogList final : public QListWidget {
public:
    explicit BacklogList(QWidget* parent) : QListWidget(parent) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        doItemsLayout();
    }
};

} // namespace

BacklogView::BacklogView(QWidget* form) : QWidget(form)
{
    setGeometry(kClientArea);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);

    m_list = new BacklogList(this);
    m_list->setGeometry(kSheet);
    m_list->setItemDelegate(new EntryDelegate(m_list));
    m_list->setFrameShape(QFrame::Box);
    m_list->setLineWidth(1);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setUniformItemSizes(false);
    m_list->setFont(platform::designFont(platform::kGothic, 12));
    m_list->setAccessibleName(platform::translate("stage", "Messages so far"));
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, kTextColour);
    m_list->setPalette(palette);
    m_list->verticalScrollBar()->setSingleStep(script::kLineHeight);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    hide();
}

void BacklogView::open(const Backlog& backlog)
{
    m_list->clear();
    for (const BacklogEntry& entry : backlog.entries()) {
        auto* item = new QListWidgetItem(entry.spoken(), m_list);
        item->setData(kSpeakerRole, entry.speaker);
        item->setData(kLinesRole, entry.lines);
    }
    show();
    raise();
    m_list->setFocus(Qt::OtherFocusReason);
    if (m_list->count() > 0) {
        m_list->setCurrentRow(m_list->count() - 1);
        m_list->doItemsLayout();
        m_list->scrollToBottom();
    }
}

void BacklogView::close()
{
    hide();
    m_list->clear();
}

void BacklogView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kVeil);
}

// The veil around the sheet: a left click there closes, as does a right
// click anywhere.
void BacklogView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit closeRequested();
}

bool BacklogView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        // Down past the newest message goes back to the game.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QScrollBar* bar = m_list->verticalScrollBar();
        if (wheel->angleDelta().y() < 0 && bar->value() >= bar->maximum()) {
            emit closeRequested();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            emit closeRequested();
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        return true;
    case QEvent::KeyPress:
        if (watched == m_list && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            emit closeRequested();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace stage
