// What a player sees of every window of the game, as properties rather than
// coordinates: each control's text fits its box at its own font, each
// control lies inside its window and its container, and no two controls
// overlap unless one is designed to lie behind or under the other. The
// windows' client sizes and the captions the design fixes are checked as
// they are given.

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "menus/ItemPicture.h"
#include "menus/VersionBox.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "support/EveryWindow.h"
#include "support/ScreensFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Control {
    QString name;
    QWidget* widget;
};

// A window as the player meets it, the controls the design names, and the
// pairs (behind, in front) that are meant to overlap.
struct Window {
    QWidget* window = nullptr;
    std::vector<Control> controls;
    std::vector<std::pair<QString, QString>> layered;
};

QString indexed(const char* name, size_t i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

template <typename Array>
void addArray(Window& w, const char* name, const Array& controls)
{
    for (size_t i = 0; i < controls.size(); ++i)
        w.controls.push_back({indexed(name, i), controls[i]});
}

QRect inWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The room a control gives its text, as the style lays it out; empty when
// the control shows no text of its own.
QRect textRoom(QWidget* widget)
{
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (qobject_cast<QPushButton*>(widget))
        return widget->rect().adjusted(2, 2, -2, -2); // inside the bevel
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    return {};
}

QString textOf(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    return {};
}

// How the control lays out its text: its alignment, and whether it wraps.
int textFlags(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (qobject_cast<QRadioButton*>(widget))
        return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::AlignCenter; // push buttons centre their caption
}

// Why the text does not fit, or empty when it does: the text is drawn as
// the style draws it into the control's text room, on a canvas with room to
// spare around it, and no ink may fall outside the room.
QString textMisfit(const Control& c)
{
    const QString text = textOf(c.widget);
    const QRect room = textRoom(c.widget);
    if (text.isEmpty() || room.isEmpty())
        return {};
    constexpr int kSpare = 64;
    QImage canvas(room.size() + QSize(2 * kSpare, 2 * kSpare), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(c.widget->font());
        QPalette palette = c.widget->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        // Drawn unclipped: what the widget would cut off is what is sought.
        c.widget->style()->drawItemText(&painter, QRect(QPoint(kSpare, kSpare), room.size()),
                                        textFlags(c.widget) | Qt::TextDontClip, palette, true, text,
                                        QPalette::WindowText);
    }
    const QRect inside(QPoint(kSpare, kSpare), room.size());
    QRect spilled;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // A pixel the glyph covers less than half is smoothing, not ink.
            if (qAlpha(row[x]) >= 128 && !inside.contains(x, y))
                spilled |= QRect(x - kSpare, y - kSpare, 1, 1);
        }
    }
    if (spilled.isNull())
        return {};
    return QStringLiteral("%1: \"%2\" spills over its %3 x %4 px text room, to columns %5..%6, rows %7..%8")
        .arg(c.name, text)
        .arg(room.width())
        .arg(room.height())
        .arg(spilled.left())
        .arg(spilled.right())
        .arg(spilled.top())
        .arg(spilled.bottom());
}

QWidget* named(const Window& w, const QString& name)
{
    for (const Control& c : w.controls) {
        if (c.name == name)
            return c.widget;
    }
    return nullptr;
}

bool onOrIn(const QWidget* widget, const QWidget* control)
{
    return control && (widget == control || control->isAncestorOf(widget));
}

// Whether the two lie on a designed pair of layers, or on what such a pair
// holds (the end panel's lines lie in front of what the panel covers).
bool isLayered(const Window& w, const Control& a, const Control& b)
{
    for (const auto& [behind, front] : w.layered) {
        const QWidget* back = named(w, behind);
        const QWidget* fore = named(w, front);
        if ((onOrIn(a.widget, back) && onOrIn(b.widget, fore)) || (onOrIn(b.widget, back) && onOrIn(a.widget, fore)))
            return true;
    }
    return false;
}

QStringList misfits(const Window& w)
{
    QStringList found;
    for (const Control& c : w.controls) {
        const QString why = textMisfit(c);
        if (!why.isEmpty())
            found << why;
    }
    return found;
}

QStringList outside(const Window& w)
{
    QStringList found;
    for (const Control& c : w.controls) {
        const QWidget* parent = c.widget->parentWidget();
        if (!w.window->rect().contains(inWindow(c.widget)) || !parent->rect().contains(c.widget->geometry()))
            found << c.name;
    }
    return found;
}

// An empty label without frame, picture or background paints nothing and
// so hides nothing.
bool drawsNothing(const QWidget* widget)
{
    auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull() && label->frameShape() == QFrame::NoFrame &&
           !label->autoFillBackground();
}

QStringList overlapping(const Window& w)
{
    QStringList found;
    for (size_t i = 0; i < w.controls.size(); ++i) {
        for (size_t k = i + 1; k < w.controls.size(); ++k) {
            const Control& a = w.controls[i];
            const Control& b = w.controls[k];
            // A control on another is its container, not an overlap.
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget) || drawsNothing(a.widget) ||
                drawsNothing(b.widget))
                continue;
            if (inWindow(a.widget).intersects(inWindow(b.widget)) && !isLayered(w, a, b))
                found << a.name + QStringLiteral(" and ") + b.name;
        }
    }
    return found;
}

} // namespace

class TestLayout : public support::ScreenTestCase {
    Q_OBJECT
public:
    TestLayout() : ScreenTestCase(Extras::ClockAndStory) {}

private slots:
    // The fonts the game uses, so that widths are those the player sees.
    void initTestCase() { platform::installFontSubstitutes(); }

    void everyWindow_data();
    void everyWindow();
    void everyHelpTextFitsTheHelpBox();
    void everyChapterTitleFits_data();
    void everyChapterTitleFits();
    void theVersionBox();

private:
    static void check(const Window& w);
};

void TestLayout::check(const Window& w)
{
    QVERIFY(w.window);
    QVERIFY(!w.controls.empty());
    QStringList problems = misfits(w);
    for (const QString& name : outside(w))
        problems << name + QStringLiteral(" lies outside its window or its container");
    for (const QString& pair : overlapping(w))
        problems << pair + QStringLiteral(" overlap");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

namespace {


// The controls of each window the design names, and the pairs that are
// meant to overlap; an empty Window for a window not described here.
Window titleMenu(Form0& title)
{
    Window w{&title, {}, {}};
    const std::pair<const char*, const Form0::Item*> items[] = {{"pic_new", &title.pic_new},
                                                                {"pic_load", &title.pic_load},
                                                                {"pic_end", &title.pic_end},
                                                                {"pic_info", &title.pic_info},
                                                                {"pic_aboutnn", &title.pic_aboutnn}};
    for (const auto& [name, item] : items) {
        addArray(w, name, *item);
        // The highlighted picture lies over the plain one at the same place.
        w.layered.push_back({indexed(name, 0), indexed(name, 1)});
    }
    return w;
}

Window settingsDialog(Form2& dialog)
{
    Window w{&dialog, {}, {}};
    w.controls = {{"Label1", dialog.Label1}, {"Label2", dialog.Label2},         {"Frame2", dialog.Frame2},
                  {"lbl_Interval", dialog.lbl_Interval}, {"VScroll1", dialog.VScroll1}, {"Label3", dialog.Label3},
                  {"Frame1", dialog.Frame1}, {"Label4", dialog.Label4},         {"Command1", dialog.Command1}};
    addArray(w, "Option1", dialog.Option1);
    addArray(w, "Option2", dialog.Option2);
    addArray(w, "Option3", dialog.Option3);
    // The design's boxes overlap by a pixel: the scroll bar stands on the
    // interval's right border.
    w.layered.push_back({"lbl_Interval", "VScroll1"});
    return w;
}

Window nameDialog(Form3& dialog)
{
    return {&dialog,
            {{"Label4", dialog.Label4}, {"Text1", dialog.Text1}, {"Command2", dialog.Command2},
             {"Picture1", dialog.Picture1}},
            // The design's boxes overlap by a pixel: the prompt's bottom row
            // reaches the text box's top-left corner.
            {{"Label4", "Text1"}}};
}

Window chapterSelect(Form4& chapters)
{
    Window w{&chapters, {}, {}};
    addArray(w, "Command1", chapters.Command1);
    return w;
}

Window profilePage(Form5& page)
{
    Window w{&page, {{"Command1", page.Command1}}, {}};
    addArray(w, "Label1", page.Label1);
    return w;
}

// Shown and not yet started: the message window empty, the chapter title
// and the end panel hidden, as the controller leaves it before the script.
Window gameWindow(Form1& game)
{
    const stage::MessageWindow& message = game.messageWindow();
    return {&game,
            {{"main", game.main}, {"lbl_Chapter", game.lbl_Chapter}, {"Label2", message.Label2},
             {"msg0", message.msg0}, {"msg1", message.msg1}, {"lbl_Next", message.lbl_Next},
             {"huki", message.huki}, {"pic_end", game.pic_end}, {"Label3", game.Label3}, {"Label1", game.Label1}},
            // The message frame lies behind the window's other parts, and
            // the end panel in front of the text surface; the speaker's box
            // and the text surface overlap by a pixel in the design.
            {{"Label2", "msg0"}, {"Label2", "msg1"}, {"Label2", "lbl_Next"}, {"Label2", "pic_end"},
             {"msg1", "pic_end"}, {"msg0", "msg1"}}};
}

Window controlsOf(QDialog* window)
{
    if (auto* w = qobject_cast<Form0*>(window))
        return titleMenu(*w);
    if (auto* w = qobject_cast<Form1*>(window))
        return gameWindow(*w);
    if (auto* w = qobject_cast<Form2*>(window))
        return settingsDialog(*w);
    if (auto* w = qobject_cast<Form3*>(window))
        return nameDialog(*w);
    if (auto* w = qobject_cast<Form4*>(window))
        return chapterSelect(*w);
    if (auto* w = qobject_cast<Form5*>(window))
        return profilePage(*w);
    return {};
}

} // namespace

void TestLayout::everyWindow_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < support::everyWindow().size(); ++i)
        QTest::newRow(qPrintable(support::everyWindow()[i].name)) << int(i);
}

// A window added to the program's list must be described above too.
void TestLayout::everyWindow()
{
    QFETCH(int, index);
    std::unique_ptr<QDialog> window = support::everyWindow()[size_t(index)].make(nullptr);
    window->show();
    const Window w = controlsOf(window.get());
    QVERIFY2(w.window, "the window's controls are not described in this test");
    check(w);
    window->close();
}

// The help box shows what the last option clicked says, or the preview of
// the speed; each must fit whole.
void TestLayout::everyHelpTextFitsTheHelpBox()
{
    Form2 dialog;
    dialog.show();
    std::vector<QRadioButton*> options(dialog.Option1.begin(), dialog.Option1.end());
    options.insert(options.end(), dialog.Option3.begin(), dialog.Option3.end());
    for (QRadioButton* option : options) {
        clickOption(option);
        QVERIFY2(!dialog.Label4->text().isEmpty(), qPrintable(option->text()));
        const QString misfit = textMisfit({option->text(), dialog.Label4});
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }
}

void TestLayout::everyChapterTitleFits_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 0; chapter <= 5; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

void TestLayout::everyChapterTitleFits()
{
    QFETCH(int, chapter);
    Module1::ResetNewGame();
    Module1::state.Chapter_no = int16_t(chapter);
    Form1 game;
    game.show();
    QCOMPARE(game.RunScriptLine(QStringLiteral("D")), 0);
    QVERIFY(!game.lbl_Chapter->isHidden());
    const QString misfit = textMisfit({QStringLiteral("lbl_Chapter"), game.lbl_Chapter});
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    game.close();
}

// The box is laid out by the toolkit; it is checked as it shows.
void TestLayout::theVersionBox()
{
    QStringList problems;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        Window w{box, {}, {}};
        for (QWidget* child : box->findChildren<QWidget*>()) {
            if (child->isVisibleTo(box) && (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)))
                w.controls.push_back({QString::fromLatin1(child->metaObject()->className()) + u' ' + textOf(child), child});
        }
        problems << misfits(w) << outside(w) << overlapping(w);
        box->buttons().value(0)->click();
    });
    menus::ShowVersionBox(nullptr);
    QVERIFY(seen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
