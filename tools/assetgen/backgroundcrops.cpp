/*
 * Gives several bitmap recipes one lazily drawn image: whichever recipe runs first draws it, and
 * the others wait for it and then copy their part.
 */
#include "tools/assetgen/backgroundcrops.h"

#include <memory>
#include <mutex>
#include <utility>

namespace assetgen {

namespace {

// The texture drawn by the first crop that needs it; the recipes run in parallel.
class SharedTexture
{
public:
    explicit SharedTexture(std::function<QImage()> draw)
        : m_draw(std::move(draw))
    {
    }

    const QImage &image()
    {
        // A draw that throws leaves the flag unset, so the next crop tries again instead of
        // copying an empty image.
        std::call_once(m_once, [this] { m_image = m_draw(); });
        return m_image;
    }

private:
    std::function<QImage()> m_draw;
    std::once_flag m_once;
    QImage m_image;
};

} // namespace

void addBackgroundCrops(Recipes &recipes, std::function<QImage(QSize)> texture,
                        std::initializer_list<exam::AssetDesign> crops)
{
    QSize whole;
    // Width and height grow separately: crops of 800 x 100 and 300 x 600 need a texture of 800 x
    // 600.
    for (const exam::AssetDesign &crop : crops)
        whole = whole.expandedTo(toQSize(crop.size));
    const auto shared = std::make_shared<SharedTexture>([texture = std::move(texture), whole] { return texture(whole); });
    for (const exam::AssetDesign &crop : crops) {
        recipes.push_back(
            bitmapRecipe(crop, [shared](QSize size) { return shared->image().copy(QRect(QPoint(0, 0), size)); }));
    }
}

} // namespace assetgen
