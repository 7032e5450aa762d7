/*
 * Adds one bitmap recipe per size, each cutting its piece from a texture that is drawn lazily and
 * held in common. Drawing waits until a recipe is run, not when it is added.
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
        // Threads arriving during the drawing wait here until m_image is set; afterwards it is
        // only read.
        std::call_once(m_once, [this] { m_image = m_draw(); });
        return m_image;
    }

private:
    std::function<QImage()> m_draw;
    std::once_flag m_once;
    QImage m_image;
};

} // namespace

void addBackgroundCrops(Recipes &recipes, std::function<QImage()> texture, std::initializer_list<QSize> sizes)
{
    // Each recipe's lambda holds a reference, so the texture outlives this call.
    const auto shared = std::make_shared<SharedTexture>(std::move(texture));
    for (const QSize size : sizes) {
        recipes.push_back(bitmapRecipe(QStringLiteral("background-%1x%2.bmp").arg(size.width()).arg(size.height()), size,
                                       [shared, size] { return shared->image().copy(QRect(QPoint(0, 0), size)); }));
    }
}

} // namespace assetgen
