/*
 * Works out what a run of scene commands leaves behind, then draws only that result. The command
 * methods paint nothing: they record what lies beneath the figures, what each slot shows and which
 * roster entries were written, and read pictures through a cache so that a broken file is reported
 * at its line. apply() comes after the last command: it sets the roster and overlay mode, fills
 * the background and event surfaces, then paints the base and the slots over it. Whatever the run
 * did not touch is taken from the live scene and Module1::state.
 */
#include "stage/SceneRebuild.h"

#include "effects/DrawEffect.h"
#include "platform/files/DataPath.h"
#include "platform/toolkit/PictureSurface.h"
#include "script/Names.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"

namespace stage {
namespace {

void copyScene(platform::PictureSurface* to, const platform::PictureSurface* from)
{
    gdi::BitBlt(to->hDC(), 0, 0, kSceneWidth, kSceneHeight, from->hDC(), 0, 0, gdi::SRCCOPY);
}

// Leaves out the repaint that the live black-out does at this point, since apply() refreshes once
// after the slots are drawn.
void fill(platform::PictureSurface* main, gdi::COLORREF color)
{
    main->setBackColor(color);
    main->cls();
}

} // namespace

// A failed load is cached too, with type None, so a file named on ten lines is read and warned
// about once, under the first line's context. The reference points into the hash and holds only
// until the next insertion or clear, so use or copy it at once.
const platform::Picture& SceneRebuild::picture(const QString& path, const QString& context)
{
    auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        found = m_pictures.insert(path, platform::LoadPicture(path, context));
    return *found;
}

const QString& SceneRebuild::fileOf(const script::DataName& name)
{
    const QString relative = name.path();
    auto found = m_files.find(relative);
    if (found == m_files.end())
        found = m_files.insert(relative, platform::dataPath(relative));
    return *found;
}

// Each scene-wide command leaves the figures behind: a slot shows only what
// a figure command drew after it.
void SceneRebuild::background(const script::Background& command, const diag::Where& where)
{
    if (command.fill == script::Fill::Picture) {
        const QString path = fileOf(script::backgroundName(command.picture));
        // One that cannot be read changes nothing, as in play.
        if (picture(path, where.describe()).type == platform::PictureType::None)
            return;
        m_back = path;
        m_base = Base::Background;
    } else {
        m_base = command.fill == script::Fill::Black ? Base::Black : Base::White;
    }
    m_slots = {};
}

void SceneRebuild::eventPicture(const script::EventPicture& command, const diag::Where& where)
{
    // Set before the picture is looked up, because the live command changes Overlay_mode even when
    // the picture is 0 or cannot be read. m_overlay changes only together with m_event.
    m_overlayMode = command.overlay ? 1 : 0;
    if (command.picture == 0) {
        m_base = Base::Background;
        m_slots = {};
        return;
    }
    const QString path = fileOf(script::eventPictureName(command.picture));
    if (picture(path, where.describe()).type == platform::PictureType::None)
        return;
    m_event = path;
    m_overlay = command.overlay;
    m_base = Base::Event;
    m_slots = {};
}

// The picture a figure command draws is the one its roster entry holds at
// that moment: a later roster line does not change what was drawn.
void SceneRebuild::figure(const script::Figure& command)
{
    Slot& slot = m_slots[size_t(command.slot)];
    // Character 0 ends with the slot drawn but without a picture: apply() then still restores the
    // background strip, which wipes an earlier figure.
    slot = {true, {}, std::nullopt, command.mirrored};
    if (command.character == 0)
        return;
    // The roster as it would stand at this line: the live entries, overlaid with those the run has
    // written. With 5 and 9 in entries 0 and 1 and a top of 1, character 9 gives index 1 and an
    // absent 7 gives 2.
    script::RosterEntries entries = Module1::state.Roster;
    for (size_t i = 0; i < m_roster.size(); ++i) {
        if (m_roster[i].written)
            entries[i] = m_roster[i].character;
    }
    const int16_t top = m_rosterTop.value_or(Module1::state.Roster_top);
    const size_t index = size_t(script::RosterIndexOf(entries, top, command.character));
    // A written entry with an empty file still counts, so the slot stays without a figure instead
    // of showing the surface's older one.
    if (index < m_roster.size() && m_roster[index].written)
        slot.file = m_roster[index].file;
    else
        slot.surface = index; // no roster line here has loaded it
}

void SceneRebuild::blackOut()
{
    m_base = Base::Black;
    m_slots = {};
}

void SceneRebuild::loadRoster(const script::RosterLine& roster, const diag::Where& where)
{
    if (roster.cut)
        diag::report(*roster.cut);
    m_rosterTop = int16_t(roster.items.size() - 1);
    for (size_t i = 0; i < roster.items.size(); ++i) {
        const script::RosterItem& item = roster.items[i];
        RosterEntry& entry = m_roster[i];
        // Marked as written before the checks, so that an entry with a problem or an unreadable
        // picture makes apply() clear the older figure from its surface.
        entry = {true, 0, {}, where.describe()};
        if (!item.character) {
            diag::report(*item.problem);
            continue;
        }
        entry.character = *item.character;
        const QString path = fileOf(script::figureName(*item.character));
        if (picture(path, entry.context).type != platform::PictureType::None)
            entry.file = path;
    }
}

void SceneRebuild::apply(SceneLayers& scene)
{
    // The surfaces' own pictures first, before the roster replaces them.
    std::array<platform::Picture, script::kSlotCount> drawn{};
    for (size_t s = 0; s < m_slots.size(); ++s) {
        if (m_slots[s].surface)
            drawn[s] = scene.figurePicture(*m_slots[s].surface);
        else if (!m_slots[s].file.isEmpty())
            drawn[s] = picture(m_slots[s].file, {});
    }
    GameState& state = Module1::state;
    if (m_rosterTop)
        state.Roster_top = *m_rosterTop;
    for (size_t i = 0; i < m_roster.size(); ++i) {
        if (!m_roster[i].written)
            continue;
        state.Roster[i] = m_roster[i].character;
        scene.setRosterPicture(i, m_roster[i].file, m_roster[i].context);
    }
    if (m_overlayMode)
        scene.Overlay_mode = *m_overlayMode;
    // The empty context is no loss: a recorded path was loaded by its command and is still in the
    // cache.
    if (!m_back.isEmpty())
        scene.back->setPicture(picture(m_back, {}));
    if (!m_event.isEmpty())
        scene.view->setPicture(picture(m_event, {}));

    // Needs back and view filled first, as the cases below copy from them. Untouched keeps what
    // main already shows.
    switch (m_base) {
    case Base::Untouched:
        break;
    case Base::Black:
        fill(scene.main, gdi::kBlack);
        break;
    case Base::White:
        fill(scene.main, gdi::kWhite);
        break;
    case Base::Background:
        copyScene(scene.main, scene.back);
        break;
    case Base::Event:
        if (!m_overlay) {
            copyScene(scene.main, scene.view);
        } else {
            copyScene(scene.work, scene.back);
            DrawEffect::DrawPictureMasked(scene.work->hDC(), 0, 0, kSceneWidth, kSceneHeight, scene.view->picture());
            copyScene(scene.main, scene.work);
        }
        break;
    }
    for (size_t s = 0; s < m_slots.size(); ++s) {
        if (!m_slots[s].drawn)
            continue;
        // Slot 2 starts at x = 400. Its strip comes from the background even over an event picture
        // or a plain colour, as in SceneLayers::figure.
        const int x = int(s) * kSlotWidth;
        copyScene(scene.work, scene.main);
        gdi::BitBlt(scene.work->hDC(), x, 0, kSlotWidth, kSceneHeight, scene.back->hDC(), x, 0, gdi::SRCCOPY);
        if (drawn[s].type != platform::PictureType::None)
            DrawEffect::DrawPictureMasked(scene.work->hDC(), x, 0, m_slots[s].mirrored ? -kSlotWidth : kSlotWidth,
                                          kSceneHeight, drawn[s]);
        copyScene(scene.main, scene.work);
    }
    scene.main->refresh();
    m_pictures.clear();
    m_files.clear();
}

} // namespace stage
