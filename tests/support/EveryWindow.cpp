/*
 * Builds one fixed table of windows on the first call and hands out a view of it.
 */
#include "support/EveryWindow.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "scenario/Form1.h"

#include <vector>

namespace support {
namespace {

// Gives each window class a function of the same signature, so that all fit the table's make
// field.
template <typename Window>
std::unique_ptr<QDialog> make(QWidget* parent)
{
    return std::make_unique<Window>(parent);
}

} // namespace

std::span<const ProgramWindow> everyWindow()
{
    // Static because the returned span owns nothing and points into this vector.
    static const std::vector<ProgramWindow> windows{
        {QStringLiteral("title menu"), {}, &make<Form0>},
        {QStringLiteral("game window"), QStringLiteral("title menu"), &make<Form1>},
        {QStringLiteral("settings dialog"), QStringLiteral("game window"), &make<Form2>},
        {QStringLiteral("name dialog"), QStringLiteral("game window"), &make<Form3>},
        {QStringLiteral("chapter select"), QStringLiteral("title menu"), &make<Form4>},
        {QStringLiteral("profile page"), QStringLiteral("title menu"), &make<Form5>},
    };
    return windows;
}

} // namespace support
