/*
 * Names the product family's own categories as shared identities, and offers lookups that place a
 * category within a document's tree of them.
 */
#pragma once

#include "kort/Categories.h"

namespace vy
{

// Identities compare by GUID alone, so these work in equality tests and as keys of ordered
// containers, but they are class objects and cannot be case labels.
struct KORT_API TarvikCategoryUniIdentities
{
    // Building elements.
    static const kort::UniIdentity BICU_STAIR_STEP, BICU_STAIR_PLATFORM, BICU_SURFACE_DIVISION, VY_DRAWING_RAMP_LANDING,
        VY_DRAWING_RAMP_SEGMENT, VY_DRAWING_RAMP_RAFT_FLOOR, VY_DRAWING_RAMP_SLAB, VY_POST_POURED_STRIP,
        VY_STRIP_FOUNDATION, VY_ASSEMBLY;
    // The site.
    static const kort::UniIdentity VY_TOPOGRAPHY, VY_EXCAVATION, VY_BACKFILLING, VY_LEVELSITE, VY_WATERS,
        VY_FLOWSECTION;
    static const kort::UniIdentity VY_REGIONELEMENT, VY_REGIONELEMENT_PLANT_LAWN, VY_REGIONELEMENT_DRY_FARM,
        VY_REGIONELEMENT_WATER_STONE, VY_REGIONELEMENT_FLOOR_TILE, VY_REGIONELEMENT_FLOOR_TILE_1,
        VY_REGIONELEMENT_ASPHALT, VY_REGIONELEMENT_ASPHALT_1, VY_REGIONELEMENT_CEMENT, VY_REGIONELEMENT_CONCRETE,
        VY_REGIONELEMENT_GRAVEL;
};

struct KORT_API VyCategoryUtils
{
    // `GetTopCategory` takes the tree as an argument, so one call here can serve many lookups.
    static const kort::IUidTree* GetUidTree(const kort::IDocument* pDoc);
    /// The ancestor just below the root; the category itself when it has none.
    static kort::UniIdentity GetTopCategory(const kort::IDocument* pDoc, const kort::IUidTree* pTree,
                                            const kort::UniIdentity& category);
};

} // namespace vy
