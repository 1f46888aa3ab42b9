// The character roster of the game: the "B" line read by the script rules
// into GameState, and each listed character's picture loaded onto its
// character surface.
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/toolkit/PictureSurface.h"
#include "script/Names.h"
#include "script/Roster.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"

#include <QAbstractEventDispatcher>

namespace stage {

int16_t RosterIndexOf(int16_t n)
{
    return script::RosterIndexOf(Module1::state.Roster, Module1::state.Roster_top, n);
}

void SceneLayers::commandB(QStringView line, const LineContext& where)
{
    const script::RosterLine roster = script::parseRoster(line, where);
    if (roster.cut)
        diag::report(*roster.cut);

    GameState& state = Module1::state;
    state.Roster_top = int16_t(roster.items.size() - 1);
    for (size_t i = 0; i < roster.items.size(); ++i) {
        const script::RosterItem& item = roster.items[i];
        if (!item.character) {
            diag::report(*item.problem);
            state.Roster[i] = 0;
            setFigure(i, {});
            continue;
        }
        state.Roster[i] = *item.character;
        // A picture that cannot be read leaves the entry without a figure
        // rather than with the one an older roster put there.
        setFigure(i, {platform::dataPath(script::figureName(*item.character).path()), where.describe()});
    }
}

// Decoded here so that a missing or broken file is reported with its roster
// line, as a player writing a story expects. Decoded again when drawn after
// the game has waited: a file changed meanwhile shows as it is then, and one
// removed meanwhile is reported again (with the roster line) and leaves the
// slot without a figure.
void SceneLayers::setFigure(size_t i, FigureFile file)
{
    if (file.path.isEmpty()) {
        chara[i]->setPicture({});
        m_figureFiles[i] = {};
        return;
    }
    chara[i]->setPicture(platform::LoadPicture(file.path, file.context));
    const bool loaded = chara[i]->picture().type != platform::PictureType::None;
    m_figureFiles[i] = loaded ? std::move(file) : FigureFile{};
    if (loaded)
        dropFiguresWhenIdle();
}

const platform::Picture& SceneLayers::figurePicture(size_t i)
{
    const FigureFile& file = m_figureFiles[i];
    if (!file.path.isEmpty() && chara[i]->picture().type == platform::PictureType::None) {
        chara[i]->setPicture(platform::LoadPicture(file.path, file.context));
        dropFiguresWhenIdle();
    }
    return chara[i]->picture();
}

void SceneLayers::dropFiguresWhenIdle()
{
    if (m_dropPending)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return; // no event loop: nothing ever waits, the pictures stay
    m_dropPending = true;
    // `back` is owned here, so the connection ends with this object.
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, back,
        [this] {
            m_dropPending = false;
            for (size_t i = 0; i < chara.size(); ++i) {
                if (!m_figureFiles[i].path.isEmpty())
                    chara[i]->setPicture({});
            }
        },
        Qt::SingleShotConnection);
}

} // namespace stage
