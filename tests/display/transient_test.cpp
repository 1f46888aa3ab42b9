// Every dialog is a transient child of the window that opens it, so that a
// compositor that places windows itself (Wayland) shows it over its opener.
#include "menus/Form0.h"
#include "support/EveryWindow.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Transient, EveryDialogIsATransientChildOfItsOpener)
{
    Form0 opener;
    opener.show();
    for (const support::ProgramWindow& window : support::everyWindow()) {
        if (window.opener.isEmpty())
            continue;
        const std::string name = window.name.toStdString();
        std::unique_ptr<QDialog> dialog = window.make(&opener);
        dialog->show();
        ASSERT_TRUE(dialog->windowHandle()) << name;
        EXPECT_EQ(dialog->windowHandle()->transientParent(), opener.windowHandle()) << name;
        dialog->hide();
    }
    opener.hide();
}

} // namespace
