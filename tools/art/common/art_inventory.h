// The list of every drawn file (res/inventory.txt): what the generator
// draws and what the completeness test checks.
#pragma once

#include <string>
#include <vector>

struct ArtItem
{
    std::string group;  // skin, lib, skin1, res, sound, card, portrait, face
    std::string name;   // bitmap name, file name or resource id
    std::string format; // bmp, ico, png, wav, ini
    int width = 0;
    int height = 0;
    std::string path;   // below the art folder, '/' separated
};

// Fails with a message naming the line on any malformed entry.
bool ParseArtInventory(const std::string& text, std::vector<ArtItem>& out, std::string& error);
bool LoadArtInventory(const std::string& path, std::vector<ArtItem>& out, std::string& error);
