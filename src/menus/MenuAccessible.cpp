#include "menus/MenuAccessible.h"

#include "menus/ItemPicture.h"
#include "platform/language/Language.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace menus {
namespace {

// A picture that works as a button: the design draws the item's words, and
// a click on either of its two pictures (normal and highlighted) acts.
class ItemButton : public QAccessibleWidget {
public:
    explicit ItemButton(ItemPicture* picture) : QAccessibleWidget(picture, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ItemPicture*>(widget())->pressLater();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* itemFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("menus::ItemPicture")) {
        if (auto* picture = qobject_cast<ItemPicture*>(object))
            return new ItemButton(picture);
    }
    return nullptr;
}

} // namespace

void installMenuAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(itemFactory);
        return true;
    }();
    (void)installed;
}

// The product title, as the title art shows it and the game window's
// caption gives it: the same in every language.
QString titleMenuName()
{
    return QStringLiteral("アルネリア");
}

QString chapterSelectName()
{
    return platform::translate("menus", "Chapter select");
}

QString profilePageName()
{
    return platform::translate("menus", "Profiles");
}

} // namespace menus
