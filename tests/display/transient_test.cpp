// Every dialog is a transient child of the window that opens it, so that a
// compositor that places windows itself (Wayland) shows it over its opener.
#include "scenario/Form1.h"
#include "menus/Form0.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "menus/Form4.h"
#include "menus/Form5.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(Transient, EveryDialogIsATransientChildOfItsOpener)
{
    using Make = std::function<std::unique_ptr<QDialog>(QWidget*)>;
    const std::pair<const char*, Make> dialogs[] = {
        {"Form1", [](QWidget* p) { return std::make_unique<Form1>(p); }},
        {"Form2", [](QWidget* p) { return std::make_unique<Form2>(p); }},
        {"Form3", [](QWidget* p) { return std::make_unique<Form3>(p); }},
        {"Form4", [](QWidget* p) { return std::make_unique<Form4>(p); }},
        {"Form5", [](QWidget* p) { return std::make_unique<Form5>(p); }},
    };
    Form0 opener;
    opener.show();
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QDialog> dialog = make(&opener);
        dialog->show();
        ASSERT_TRUE(dialog->windowHandle()) << name;
        EXPECT_EQ(dialog->windowHandle()->transientParent(), opener.windowHandle()) << name;
        dialog->hide();
    }
    opener.hide();
}

} // namespace
