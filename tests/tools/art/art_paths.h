// Where the build drew its art, and its inventory.
#pragma once

#include "tools/art/common/art_inventory.h"

#include <gtest/gtest.h>

#include <string>

inline std::string ArtPath(const std::string& relative)
{
    return std::string(VORN_ART_DIR) + "/" + relative;
}

inline std::vector<ArtItem> LoadInventoryOrFail()
{
    std::vector<ArtItem> items;
    std::string error;
    EXPECT_TRUE(LoadArtInventory(VORN_INVENTORY, items, error)) << error;
    return items;
}
