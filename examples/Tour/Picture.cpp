#include "Tour/Picture.h"

#include "headless/Graphics/Nodes.h"

#include <fstream>

namespace example
{
namespace
{

constexpr std::size_t COLUMNS = 4;
constexpr std::size_t PANEL_WIDTH = 310;
constexpr std::size_t PANEL_HEIGHT = 200;
constexpr std::size_t LEGEND_HEIGHT = 30;
constexpr double PIXELS_PER_MM = 0.02;
/// The model point at a panel's upper left corner.
constexpr kort::Vector2d CORNER{-1700, 8000};

constexpr const char* UNCHANGED = R"(stroke="#b4b9c0" stroke-width="0.7")";
constexpr const char* BEFORE = R"(stroke="#d1495b" stroke-width="1" stroke-dasharray="2 2")";
constexpr const char* PREVIEW = R"(stroke="#f2b134" stroke-width="4" stroke-opacity="0.6")";
constexpr const char* AFTER = R"(stroke="#1b5fa8" stroke-width="1.2")";

void Draw(std::ostream& out, const Picture::Curves& curves, const char* style)
{
    // In plan, the top of a solid lies on its base, and its upright edges are points.
    std::set<std::string> strokes;
    for (const headless::Curve& curve : curves)
    {
        std::vector<std::string> points;
        for (const kort::Vector3d& p : curve.Polyline())
        {
            char text[40];
            std::snprintf(text, sizeof text, "%.1f %.1f", (p.x - CORNER.x) * PIXELS_PER_MM,
                          (CORNER.y - p.y) * PIXELS_PER_MM);
            points.emplace_back(text);
        }
        if (points.size() == 2 && points[0] == points[1])
            continue;
        std::string stroke = "M";
        for (const std::string& point : points)
            stroke += point + ' ';
        strokes.insert(stroke);
    }
    if (strokes.empty())
        return;
    out << "<path " << style << " d=\"";
    for (const std::string& stroke : strokes)
        out << stroke;
    out << "\"/>\n";
}

void Label(std::ostream& out, std::size_t x, std::size_t y, const std::string& text)
{
    out << "<text x=\"" << x << "\" y=\"" << y << R"(" fill="#222">)" << text << "</text>\n";
}

} // namespace

void Picture::Trace(const headless::Model& model, kort::ElementId id, Curves& curves)
{
    if (const kort::IGraphicsElementShape* pShape = model.Doc()->Find(id)->Shape())
        for (const kort::IGraphicsNode* pNode : headless::LeavesOf(*pShape))
            if (const headless::Curve* pCurve = headless::CurveOf(*pNode))
                curves.push_back(*pCurve);
}

bool Picture::Write(const std::string& path) const
{
    const std::size_t height = LEGEND_HEIGHT + (m_panels.size() + COLUMNS - 1) / COLUMNS * PANEL_HEIGHT;
    std::ofstream out(path);
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" fill="none" font-family="sans-serif" font-size="13" width=")"
        << COLUMNS * PANEL_WIDTH << "\" height=\"" << height << "\">\n"
        << R"(<rect width="100%" height="100%" fill="white"/>)" << '\n';

    std::size_t x = 10;
    for (const auto& [style, name] :
         {std::pair(UNCHANGED, "unchanged"), {BEFORE, "before"}, {PREVIEW, "preview"}, {AFTER, "after"}})
    {
        out << "<path " << style << " d=\"M" << x << " 15h30\"/>\n";
        Label(out, x + 38, 19, name);
        x += 130;
    }

    for (std::size_t i = 0; i < m_panels.size(); ++i)
    {
        const Panel& panel = m_panels[i];
        out << "<g transform=\"translate(" << i % COLUMNS * PANEL_WIDTH << ' '
            << LEGEND_HEIGHT + i / COLUMNS * PANEL_HEIGHT << ")\">\n"
            << R"(<rect stroke="#e3e5e8" width=")" << PANEL_WIDTH << "\" height=\"" << PANEL_HEIGHT << "\"/>\n";
        Label(out, 10, 20, panel.title);
        Draw(out, panel.unchanged, UNCHANGED);
        Draw(out, panel.preview, PREVIEW);
        Draw(out, panel.after, AFTER);
        Draw(out, panel.before, BEFORE);
        out << "</g>\n";
    }
    out << "</svg>\n";
    out.close();
    return out.good();
}

} // namespace example
