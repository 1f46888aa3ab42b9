#pragma once
// The pictures of the roster's characters on the character surfaces: each
// entry's file, read when the roster line loads it (so that a broken file is
// reported there), let go while the game waits, and read again when drawn.

#include "script/Roster.h"

#include <QString>

#include <array>
#include <cstddef>
#include <memory>

class QObject;
namespace platform {
class PictureSurface;
struct Picture;
}

namespace stage {

class RosterPictures {
public:
    using Surfaces = std::array<platform::PictureSurface*, script::kCharacterSurfaces>;
    // `surfaces` are the scene's chara surfaces, which outlive this.
    explicit RosterPictures(const Surfaces& surfaces);
    ~RosterPictures();
    RosterPictures(const RosterPictures&) = delete;
    RosterPictures& operator=(const RosterPictures&) = delete;

    // Entry i shows the picture of `path` (reported with `context`, the
    // roster line, when it fails); an empty path leaves it without one.
    void set(size_t i, const QString& path, const QString& context);
    // Entry i's picture, read again from its file if it was let go.
    const platform::Picture& picture(size_t i);

private:
    // A roster entry's picture comes from this file; empty when it has none.
    struct FigureFile {
        QString path;
        QString context;
    };
    // The pictures are let go the next time the event loop waits (the player
    // reads, a pause runs): figures are drawn in bursts, and a chapter's
    // roster kept decoded all along held about 4 MB.
    void dropWhenIdle();

    const Surfaces& m_surfaces;
    // The idle hook's context: the hook ends with this object.
    std::unique_ptr<QObject> m_hookContext;
    std::array<FigureFile, script::kCharacterSurfaces> m_files;
    bool m_dropPending = false;
};

} // namespace stage
