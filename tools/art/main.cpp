// Draws every picture and sound of res/inventory.txt into the build's art
// folder: vorn_art INVENTORY OUTPUT_FOLDER. Texts (the skin.ini files) are
// made by the build from their own sources. The default skin's pictures are
// drawn a second time in other colours as a second installed skin.
#include "tools/art/card_art.h"
#include "tools/art/common/art_inventory.h"
#include "tools/art/common/bmp_file.h"
#include "tools/art/common/file_utf8.h"
#include "tools/art/common/ico_file.h"
#include "tools/art/common/png_file.h"
#include "tools/art/common/wave_file.h"
#include "tools/art/paint.h"
#include "tools/art/program_art.h"
#include "tools/art/skin_art.h"
#include "tools/art/sound_art.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// Chooses the drawing function by group, then settles transparency, because the bitmap writer
// drops alpha. Card pictures are passed on just as they were drawn.
bool DrawBitmapItem(const ArtItem& item, CRgbaImage& img)
{
    // Skin names are not numbers and may give 0 here, which does no harm as the skin branch goes
    // by name.
    const int id = std::atoi(item.name.c_str());
    if (item.group == "card")
        return DrawCardResource(id, item.width, item.height, img);
    if (item.group == "res")
    {
        if (!DrawResourceBitmap(id, item.width, item.height, img))
            return false;
        if (id == 160)
            KeyOut(img, Rgb(0, 255, 0)); // the clock's own transparent colour
        else
            Flatten(img, Rgb(255, 255, 255));
        return true;
    }
    if (item.group == "portrait")
    {
        // Only the width is passed on; a listed height that differs from the result is caught by
        // CheckSize.
        img = DrawPortrait(id, item.width);
        KeyOut(img, Rgb(0, 128, 128)); // the image list's mask colour
        return true;
    }
    if (item.group == "face")
    {
        img = DrawFace(id, item.width);
        KeyOut(img, Rgb(255, 255, 255)); // faces are masked with white
        return true;
    }
    // Any other group ends up here. The second function is asked only when the first does not draw
    // the name.
    if (!DrawSkinBitmap(item.name, item.width, item.height, img) &&
        !DrawSkinPicture(item.name, item.width, item.height, img))
        return false;
    KeyOut(img, kKeyMagenta);
    return true;
}

// The listed size is binding: a picture of another size is reported with both sizes and not
// written.
bool CheckSize(const ArtItem& item, const CRgbaImage& img)
{
    if (img.Width() == item.width && img.Height() == item.height)
        return true;
    std::fprintf(stderr, "vorn_art: %s drawn %dx%d, listed %dx%d\n", item.path.c_str(), img.Width(), img.Height(),
                 item.width, item.height);
    return false;
}

const char kDefaultSkin[] = "skins/skin1/";
const char kSecondSkin[] = "skins/skin2/";

// The second skin's colours: red, green and blue turned one place round,
// so the green felt goes blue; the key colours stay what they are.
void Recolour(CRgbaImage& img)
{
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
        {
            const uint32_t p = img.Get(x, y);
            // Alpha is left out of the comparison. A key pixel with its channels turned would no
            // longer match the key colour.
            if ((p & 0xFFFFFF) == (kKeyMagenta & 0xFFFFFF))
                continue;
            const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Blue becomes red, red becomes green and green becomes blue: (10, 120, 40) turns into
            // (40, 10, 120).
            img.Set(x, y, (p & 0xFF000000u) | (b << 16) | (r << 8) | g);
        }
}

// Makes one file. The steps are chained as draw, check, recolour and write, so a failure at any of
// them keeps the later ones from running.
bool Produce(const ArtItem& item, const std::string& path, bool recolour)
{
    CRgbaImage img;
    // The result is always true, so that the optional recolouring can stand inside the && chains.
    auto done = [&](CRgbaImage& drawn) {
        if (recolour)
            Recolour(drawn);
        return true;
    };
    // The key colour is already in the picture when the recolouring runs, which is why Recolour
    // skips it.
    if (item.format == "bmp")
        return DrawBitmapItem(item, img) && CheckSize(item, img) && done(img) && WriteBmpFile(path, img);
    // PNG keeps alpha, so there is no keying step here.
    if (item.format == "png")
        return DrawSkinPicture(item.name, item.width, item.height, img) && CheckSize(item, img) && done(img) &&
               WritePngFile(path, img);
    if (item.format == "ico")
    {
        std::vector<CRgbaImage> images;
        if (item.group == "res")
        {
            if (!DrawResourceIcon(std::atoi(item.name.c_str()), item.width, item.height, images))
                return false;
        }
        else if (DrawSkinIcon(item.name, item.width, item.height, img))
            images.push_back(img);
        // Only the first image has to match the listed size; an icon may hold further images of
        // other sizes.
        if (images.empty() || !CheckSize(item, images[0]))
            return false;
        for (CRgbaImage& image : images)
            done(image);
        return WriteIcoFile(path, images);
    }
    if (item.format == "wav")
    {
        // An empty result counts as a failure, so no silent file is written in its place.
        std::vector<int16_t> samples = SynthesiseSound(std::atoi(item.name.c_str()));
        return !samples.empty() && WriteFileBytes(path, EncodeWave(samples, kSoundRate));
    }
    // For an ini entry success means that nothing had to be done.
    return item.format == "ini";
}
}

// Exit codes: 2 for wrong arguments, 1 for an unreadable inventory or any failed item, 0
// otherwise. The loop carries on after a failure, so one run names every item that cannot be made.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: vorn_art INVENTORY OUTPUT_FOLDER\n");
        return 2;
    }
    std::vector<ArtItem> items;
    std::string error;
    if (!LoadArtInventory(argv[1], items, error))
    {
        std::fprintf(stderr, "vorn_art: %s\n", error.c_str());
        return 1;
    }
    int failures = 0;
    for (const ArtItem& item : items)
    {
        if (!Produce(item, std::string(argv[2]) + "/" + item.path, false))
        {
            std::fprintf(stderr, "vorn_art: cannot make %s\n", item.path.c_str());
            failures++;
        }
        // sizeof counts the terminating zero, so 1 is taken off to compare just the prefix.
        if (item.path.compare(0, sizeof kDefaultSkin - 1, kDefaultSkin) != 0)
            continue;
        // "skins/skin1/a.bmp" becomes "skins/skin2/a.bmp". The item is drawn afresh, not copied
        // from the first file.
        const std::string second = kSecondSkin + item.path.substr(sizeof kDefaultSkin - 1);
        if (!Produce(item, std::string(argv[2]) + "/" + second, true))
        {
            std::fprintf(stderr, "vorn_art: cannot make %s\n", second.c_str());
            failures++;
        }
    }
    return failures == 0 ? 0 : 1;
}
