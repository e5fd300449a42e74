#pragma once

#include "kort/ElementShapes.h"

namespace kort
{

struct Color
{
    static const Color Black, Gray, Magenta;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{128, 128, 128};
inline constexpr Color Color::Magenta{255, 0, 255};

enum class LineWidthMode
{
    Pixels = 0
};

/// How graphics are drawn: where they are seen, and where the view cuts through them.
class KORT_API IGraphicsStyleData
{
public:
    struct Pen
    {
        Color lineColor = Color::Black;
        Color faceColor = Color::Gray;
        std::wstring lineType;
        double lineWidth = 1.0;
        LineWidthMode widthMode = LineWidthMode::Pixels;
    };

    static OwnerPtr<IGraphicsStyleData> Create() { return MakeOwner<IGraphicsStyleData>(); }

    /// Back to the defaults: black lines of width 1.0 on opaque gray faces, with dashed hidden lines.
    void Reset() { *this = {}; }

    Pen projection;
    Pen section;
    std::wstring hiddenLineType = L"DASHED";
    double pointSize = 1.0;
    double transparency = 0.0;
};

class KORT_API IGraphicsStyle : public virtual IElement
{
    KORT_OBJECT(IGraphicsStyle, IElement)

    static IGraphicsStyle* Create(IDocument* pDoc, CreationOption option);
    static std::vector<IGraphicsStyle*> GetAllGraphicsStyles(const IDocument* pDoc);

    virtual const IGraphicsStyleData& GetStyleData() const = 0;
    virtual void SetStyleData(const IGraphicsStyleData& data) = 0;
};

} // namespace kort
