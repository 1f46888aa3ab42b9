#include "stage/RosterPictures.h"

#include "platform/files/Picture.h"
#include "platform/toolkit/PictureSurface.h"

#include <QAbstractEventDispatcher>
#include <QObject>

namespace stage {

RosterPictures::RosterPictures(const Surfaces& surfaces)
    : m_surfaces(surfaces), m_hookContext(std::make_unique<QObject>())
{
}

RosterPictures::~RosterPictures() = default;

// Decoded here so that a missing or broken file is reported with its roster
// line, as a player writing a story expects. Decoded again when drawn after
// the game has waited: a file changed meanwhile shows as it is then, and one
// removed meanwhile is reported again (with the roster line) and leaves the
// slot without a figure.
void RosterPictures::set(size_t i, const QString& path, const QString& context)
{
    platform::PictureSurface* surface = m_surfaces[i];
    if (path.isEmpty()) {
        surface->setPicture({});
        m_files[i] = {};
        return;
    }
    surface->setPicture(platform::LoadPicture(path, context));
    const bool loaded = surface->picture().type != platform::PictureType::None;
    m_files[i] = loaded ? FigureFile{path, context} : FigureFile{};
    if (loaded)
        dropWhenIdle();
}

const platform::Picture& RosterPictures::picture(size_t i)
{
    const FigureFile& file = m_files[i];
    platform::PictureSurface* surface = m_surfaces[i];
    if (!file.path.isEmpty() && surface->picture().type == platform::PictureType::None) {
        surface->setPicture(platform::LoadPicture(file.path, file.context));
        dropWhenIdle();
    }
    return surface->picture();
}

void RosterPictures::dropWhenIdle()
{
    if (m_dropPending)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return; // no event loop: nothing ever waits, the pictures stay
    m_dropPending = true;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_hookContext.get(),
        [this] {
            m_dropPending = false;
            for (size_t i = 0; i < m_surfaces.size(); ++i) {
                if (!m_files[i].path.isEmpty())
                    m_surfaces[i]->setPicture({});
            }
        },
        Qt::SingleShotConnection);
}

} // namespace stage
