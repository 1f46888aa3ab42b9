#pragma once
// The scene as it stands after a run of scene commands, worked out without
// drawing them one by one: what the background surface holds, what the
// scene shows under its figures, the figure drawn in each slot, and each
// roster entry's character and picture. The commands of a long script then
// cost a look at their values; apply() draws the result once, pixel for
// pixel what running them would have left on the scene. Pictures are read
// once each, however often the lines name them.

#include "diagnostics/Diagnostic.h"
#include "platform/files/Picture.h"
#include "script/CommandValues.h"
#include "script/Names.h"
#include "script/Roster.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace stage {

class SceneLayers;

class SceneRebuild {
public:
    void background(const script::Background& command, const diag::Where& where);
    void eventPicture(const script::EventPicture& command, const diag::Where& where);
    void figure(const script::Figure& command);
    void blackOut();
    void loadRoster(const script::RosterLine& roster, const diag::Where& where);

    // Draws the scene onto `scene` (its main, back, view and character
    // surfaces) and sets the roster in GameState, as the commands would.
    void apply(SceneLayers& scene);

private:
    const platform::Picture& picture(const QString& path, const QString& context);
    // The file a name of the story stands for, looked up once each.
    const QString& fileOf(const script::DataName& name);

    enum class Base { Untouched, Black, White, Background, Event };
    struct Slot {
        bool drawn = false;
        QString file;                 // the figure's picture file, or
        std::optional<size_t> surface; // the character surface drawn from as it is now
        bool mirrored = false;
    };
    struct RosterEntry {
        bool written = false;
        int16_t character = 0;
        QString file;    // empty: the entry shows no figure
        QString context; // the roster line
    };

    QHash<QString, platform::Picture> m_pictures; // read once each
    QHash<QString, QString> m_files;              // names found once each
    QString m_back;                                // the background surface's picture
    Base m_base = Base::Untouched;
    QString m_event;
    bool m_overlay = false;
    std::optional<int16_t> m_overlayMode;
    std::array<Slot, script::kSlotCount> m_slots{};
    std::array<RosterEntry, script::kRosterSize> m_roster{};
    std::optional<int16_t> m_rosterTop;
};

} // namespace stage
