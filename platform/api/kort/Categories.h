#pragma once

#include "kort/UniIdentity.h"

namespace kort
{

class IDocument;

struct KORT_API BuiltInCategoryUniIdentities
{
    // Building elements.
    static const UniIdentity BICU_STRUCTURE_WALL, BICU_STRUCTURE_COLUMN, BICU_STRUCTURE_BEAM, BICU_BASIC_BEAM,
        BICU_CONTINUOUS_BEAM, BICU_CONTINUOUS_BASIC_BEAM, BICU_STRUCTURE_FLOOR, BICU_NEW_ROOF, BICU_NEW_COMBINED_STAIR,
        BICU_PARAMETRIC_STAIR, BICU_LINE_FAMILY, BICU_TRENCH;
    // Openings and relations.
    static const UniIdentity BICU_NEW_DOOR, BICU_NEW_WINDOW, BICU_STRUCTURE_WALL_HOLE, BICU_STRUCTURE_PLATE_HOLE,
        BICU_ELEMENT_OPENING, BICU_INSTANCE_JOIN;
    // Lines and datums.
    static const UniIdentity BICU_MODEL_LINE, BICU_REFERENCE_PLANE, BICU_NEW_GRID, BICU_ELEVATION, BICU_NEW_ELEVATION;
    // What belongs to a view.
    static const UniIdentity BICU_DRAWING_LINE, BICU_LEVEL_DIMENSION, BICU_ANGULAR_DIMENSION, BICU_COORDINATE_DIMENSION,
        BICU_DEFAULT_VIEW_PORT, BICU_ELEVATION_VIEW_SYMBOL, BICU_SECTION_VIEW_SYMBOL, BICU_SECTION_VIEW_SYMBOL_BORDER,
        BICU_SECTION_VIEW_SYMBOL_LINE, BICU_VIEW_SYMBOL_AUXILIARY_BORDER, BICU_TEMP_STYLE;
};

/// The categories that a document knows: the built-in ones and its own.
class KORT_API ICategoryLibrary
{
public:
    static const ICategoryLibrary* Get(const IDocument* pDoc);
    virtual ~ICategoryLibrary() = default;

    /// The category with its display name; null for one that the library lacks.
    virtual const UniIdentity* FindCategory(const UniIdentity& uid) const = 0;
};

} // namespace kort
