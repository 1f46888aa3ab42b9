#include "dialogs/Form2.h"

#include "platform/language/Language.h"
#include "platform/toolkit/WindowScale.h"

#include "dialogs/ArrowScrollBar.h"
#include "dialogs/Artwork.h"
#include "dialogs/PictureButton.h"
#include "dialogs/ScreenSupport.h"
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/Fonts.h"
#include "state/GameState.h"
#include "state/Int16.h"
#include "state/SettingsTable.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

const QColor kOptionBack(255, 164, 255);
const QColor kWhite(255, 255, 255);

QFont boldFont() { return platform::designFont(platform::kPGothic, 12, true); }

QRadioButton* makeOption(const QString& caption, QWidget* parent, QRect geometry)
{
    auto* button = new QRadioButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(boldFont());
    dialogs::setColours(button, kOptionBack, kWhite);
    // The round indicator stays white with a dark dot, as option buttons
    // show their choice.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Base, kWhite);
    palette.setColor(QPalette::Text, QColor(32, 32, 32));
    button->setPalette(palette);
    return button;
}

// A frame without a border that makes the option buttons on it one group.
QFrame* makeGroupFrame(QWidget* parent, QRect geometry)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::NoFrame);
    dialogs::setColours(frame, kOptionBack, kWhite);
    return frame;
}

QLabel* makeCaption(const QString& text, QWidget* parent, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->setFont(boldFont());
    dialogs::setTextColour(label, kWhite);
    label->move(at);
    label->adjustSize(); // sized to its text
    return label;
}

// A group holds one button for each value of its key, the first for the
// lowest (which is 0).
template <size_t N>
constexpr bool oneButtonPerValue(const settings::NumberKey& row)
{
    return row.lowest == 0 && size_t(row.highest) + 1 == N;
}
static_assert(oneButtonPerValue<std::tuple_size_v<decltype(Form2::Option1)>>(settings::kMessageSpeed));
static_assert(oneButtonPerValue<std::tuple_size_v<decltype(Form2::Option2)>>(settings::kMessageType));

// GameState is shared with every window; a value the dialog has no button
// for (only a bug elsewhere could make one) is shown as the default instead
// of indexing past a group.
int buttonIndex(const settings::NumberKey& row, int16_t value)
{
    if (row.holds(value))
        return value;
    Module1::warnSetting(platform::translate("dialogs", "settings dialog: %1 %2 has no button; showing %3")
                             .arg(QString::fromLatin1(row.key), QString::number(value), QString::number(row.fallback)));
    return row.fallback;
}

} // namespace

QString Form2::sampleText() { return QStringLiteral("メッセージはこのように表示されます"); }
QString Form2::fastestHelp() { return QStringLiteral("メッセージを一度に全部表示します"); }
QString Form2::manualHelp()
{
    return QStringLiteral("エンターまたはスペースキーの押下\r\n"
                          "もしくはメッセージ右下に表示される▼をクリックして次のメッセージを表示します");
}
QString Form2::autoHelp() { return QStringLiteral("指定秒数が経過すると次のメッセージを表示します"); }
QString Form2::soundOnHelp() { return QStringLiteral("効果音を再生します"); }
QString Form2::soundOffHelp() { return QStringLiteral("効果音を再生しません"); }

// OK is the only way out: Escape and a close request do nothing.
Form2::Form2(QWidget* parent) : DesignedWindow(parent, dialogs::WindowKind::CaptionlessDialog, QSize(300, 300))
{
    setBackground(dialogs::Artwork::dialogBackground());
    setAccessibleName(platform::translate("dialogs", "Settings"));
    buildControls();
    // The arrow keys of every option button (and the advance buttons' moves).
    for (QRadioButton* button : Option1)
        button->installEventFilter(this);
    for (QRadioButton* button : Option3)
        button->installEventFilter(this);
    Load();
    placeTabStops();
}

// The dialog opens with the focus on the selected speed.
void Form2::placeTabStops()
{
    for (QRadioButton* button : Option1)
        if (button->isChecked())
            button->setFocus(Qt::OtherFocusReason);
}

// Tab stops at the selected button of each group, then the interval's
// arrows and OK, and the arrow keys move within a group, as option buttons
// do. Qt's own chain would stop at whichever button of a group last had the
// focus, and loses the groups inside the frames once the speed has it.
bool Form2::focusNextPrevChild(bool next)
{
    const auto selected = [](const auto& group) -> QWidget* {
        for (QRadioButton* button : group)
            if (button->isChecked())
                return button;
        return group.front();
    };
    const std::array<QWidget*, 5> stops{selected(Option1), selected(Option2), VScroll1, selected(Option3), Command1};
    const auto holds = [](const auto& group, const QWidget* widget) {
        return std::find(group.begin(), group.end(), widget) != group.end();
    };
    const QWidget* focus = focusWidget();
    int at = -1;
    for (int i = 0; i < int(stops.size()); ++i)
        if (stops[size_t(i)] == focus)
            at = i;
    if (holds(Option1, focus))
        at = 0;
    else if (holds(Option2, focus))
        at = 1;
    else if (holds(Option3, focus))
        at = 3;
    const int count = int(stops.size());
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[size_t(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

Form2::~Form2() = default;

void Form2::buildControls()
{
    buildSpeedGroup();
    buildModeGroup();
    buildSoundGroup();

    Label4 = new QLabel(this);
    Label4->setGeometry(8, 152, 281, 105);
    Label4->setFont(platform::designFont(platform::kPGothic, 9.75));
    Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label4->setLineWidth(1);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setWordWrap(true);
    Label4->setMargin(1);
    dialogs::setColours(Label4, kWhite, Qt::black);

    auto* ok = new dialogs::PictureButton(QStringLiteral("OK"), this);
    ok->setGeometry(8, 264, 281, 25);
    ok->setFont(boldFont());
    ok->setFacePicture(dialogs::Artwork::okButtonFace());
    ok->setBackColor(QColor(236, 200, 232));
    ok->setCaptionColour(QColor(40, 20, 48));
    Command1 = ok;
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::buildSpeedGroup()
{
    Label1 = makeCaption(QStringLiteral("表示スピード"), this, {8, 8});
    // Index 3, the fastest, stands leftmost. The four lie directly on the
    // window, which makes them one exclusive group.
    const int lefts[4] = {88, 152, 216, 24};
    const QString captions[4] = {QStringLiteral("速い"), QStringLiteral("普通"), QStringLiteral("遅い"),
                                 QStringLiteral("最速")};
    for (int i = 0; i < 4; ++i)
        Option1[i] = makeOption(captions[i], this, QRect(lefts[i], 32, 57, 17));
    Option1[settings::kMessageSpeed.fallback]->setChecked(true);
    connectClick(Option1, &Form2::Option1_Click);
}

void Form2::buildModeGroup()
{
    Label2 = makeCaption(QStringLiteral("表示モード"), this, {8, 56});
    Frame2 = makeGroupFrame(this, QRect(24, 80, 257, 17));
    Option2[0] = makeOption(QStringLiteral("マニュアル"), Frame2, QRect(0, 0, 105, 17));
    Option2[1] = makeOption(QStringLiteral("オート"), Frame2, QRect(128, 0, 65, 17));
    Option2[settings::kMessageType.fallback]->setChecked(true);
    for (QRadioButton* button : Option2) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }

    lbl_Interval = new QLabel(QString::number(settings::kMessageTimer.fallback), Frame2);
    lbl_Interval->setGeometry(200, 0, 33, 17);
    lbl_Interval->setFrameStyle(QFrame::Box | QFrame::Plain);
    lbl_Interval->setLineWidth(1);
    lbl_Interval->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Interval->setFont(platform::designFont(platform::kPGothic, 9));
    lbl_Interval->setMargin(1);
    dialogs::setColours(lbl_Interval, palette().color(QPalette::Base), Qt::black);

    VScroll1 = new dialogs::ArrowScrollBar(Frame2);
    VScroll1->setGeometry(232, 0, 17, 17);
    VScroll1->setAccessibleName(platform::translate("dialogs", "Seconds before the next message in automatic advance"));
    // The lowest at the top, the highest at the bottom.
    VScroll1->setRange(settings::kMessageTimer.lowest, settings::kMessageTimer.highest);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(settings::kMessageTimer.fallback);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form2::VScroll1_Change);
}

void Form2::buildSoundGroup()
{
    Label3 = makeCaption(QStringLiteral("サウンド"), this, {8, 104});
    Frame1 = makeGroupFrame(this, QRect(32, 128, 241, 17));
    Option3[0] = makeOption(QStringLiteral("ON"), Frame1, QRect(0, 0, 57, 17));
    Option3[1] = makeOption(QStringLiteral("OFF"), Frame1, QRect(128, 0, 57, 17));
    Option3[0]->setChecked(true);
    connectClick(Option3, &Form2::Option3_Click);
}

// Every click of the player on an option button raises its Click, also on
// the one already selected (a second preview at the same speed, the help
// text again). Qt's clicked comes last, once the button has changed state,
// so a handler that pumps events (the preview) runs with the toolkit done
// with the button.
template <size_t N>
void Form2::connectClick(const std::array<QRadioButton*, N>& group, void (Form2::*handler)(int))
{
    for (size_t i = 0; i < N; ++i) {
        const int index = int(i);
        connect(group[i], &QRadioButton::clicked, this, [this, handler, index] { (this->*handler)(index); });
    }
}

// Selecting a button in code raises its Click when it was not selected.
template <size_t N>
void Form2::selectOption(const std::array<QRadioButton*, N>& group, int index, void (Form2::*handler)(int))
{
    if (group[index]->isChecked())
        return;
    group[index]->setChecked(true);
    if (handler)
        (this->*handler)(index);
}

// Runs while the dialog is built, before it is shown. Selecting the button
// that the design already selects (normal speed, sound on) raises no Click:
// the dialog then opens at once instead of typing a 1.7 s preview the
// player cannot see, and the help box starts empty until the pointer or a
// click asks for a text. Other values select a new button and raise Click,
// so slow speeds type their preview and "OFF" leaves its help text.
void Form2::Load()
{
    const GameState& state = Module1::state;
    selectOption(Option1, buttonIndex(settings::kMessageSpeed, state.Message_speed), &Form2::Option1_Click);
    // The advance buttons have no Click.
    selectOption(Option2, buttonIndex(settings::kMessageType, state.Message_type), nullptr);

    // The scroll bar holds the timer's range only; what it shows is what OK
    // stores.
    const settings::NumberKey& row = settings::kMessageTimer;
    const int16_t timer = std::clamp<int16_t>(state.Message_timer, row.lowest, row.highest);
    if (timer != state.Message_timer)
        Module1::warnSetting(platform::translate("dialogs", "settings dialog: %1 %2 lies outside %3 to %4; showing %5")
                                 .arg(QString::fromLatin1(row.key), QString::number(state.Message_timer),
                                      QString::number(row.lowest), QString::number(row.highest),
                                      QString::number(timer)));
    lbl_Interval->setText(QString::number(timer));
    VScroll1->setValue(timer);

    selectOption(Option3, state.Sound_use == 0 ? 1 : 0, &Form2::Option3_Click);
}

void Form2::Option1_Click(int index)
{
    if (Preview_busy == 1)
        return;
    if (index == settings::kFastestSpeed) {
        Label4->setText(fastestHelp());
        return;
    }
    Label4->setText(QString());
    Preview_busy = 1;
    const QString sample = sampleText();
    QPointer<Form2> alive(this);
    for (qsizetype n = 1; n <= sample.size(); ++n) {
        Label4->setText(sample.left(n));
        platform::Sleep(settings::typingDelayMs(index));
        platform::pumpEvents();
        // OK may have closed the dialog inside the pump, or its owner may
        // have destroyed it: a closed dialog is not written to again.
        if (!alive)
            return;
        if (m_closed)
            break;
    }
    Preview_busy = 0;
}

void Form2::Option2_MouseMove(int index)
{
    Label4->setText(index == 0 ? manualHelp() : autoHelp());
}

void Form2::Option3_Click(int index)
{
    Label4->setText(index == 0 ? soundOnHelp() : soundOffHelp());
}

void Form2::VScroll1_Change()
{
    lbl_Interval->setText(QString::number(VScroll1->value()));
}

void Form2::Command1_Click()
{
    if (m_closed)
        return;
    GameState& state = Module1::state;
    state.Message_speed = Option1[0]->isChecked() ? 0 : Option1[1]->isChecked() ? 1 : Option1[2]->isChecked() ? 2 : 3;
    state.Message_type = Option2[0]->isChecked() ? 0 : 1;
    state.Message_timer = toInt16(lbl_Interval->text(), int16_t(VScroll1->value()));
    state.Sound_use = Option3[0]->isChecked() ? 1 : 0;
    Module1::StoreSettings();
    accept();
}

QAbstractButton* Form2::backButton() const
{
    return Command1;
}

void Form2::done(int result)
{
    m_closed = true;
    QDialog::done(result);
}

// An arrow key on an option button selects the next of its group to the
// left (Left, Up) or right (Right, Down), raising its Click, as option
// buttons do; at the group's end it goes on to the window, which moves the
// focus to the control before or after. Done here rather than by Qt, whose
// arrows select nothing while the Click of the previous one (a preview)
// still runs.
bool Form2::arrowInGroup(QRadioButton* button, int key)
{
    std::vector<QRadioButton*> group;
    const auto take = [&](const auto& array) {
        if (std::find(array.begin(), array.end(), button) != array.end())
            group.assign(array.begin(), array.end());
    };
    take(Option1);
    take(Option2);
    take(Option3);
    std::sort(group.begin(), group.end(), [](QRadioButton* a, QRadioButton* b) { return a->x() < b->x(); });
    const auto at = std::find(group.begin(), group.end(), button);
    if (at == group.end())
        return false;
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    if ((back && at == group.begin()) || (!back && at + 1 == group.end()))
        return false;
    QRadioButton* next = back ? *(at - 1) : *(at + 1);
    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click(); // raises its Click, which may type a preview
    return true;
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QRadioButton*>(watched);
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (button && arrow && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
            return arrowInGroup(button, key);
    }
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < int(Option2.size()); ++i)
            if (watched == Option2[i])
                Option2_MouseMove(i);
    }
    return QDialog::eventFilter(watched, event);
}
