#include "Tour/Picture.h"

#include "headless/Graphics/Nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace example
{
namespace
{

using View = Picture::View;
using kort::Vector2d;
using kort::Vector3d;

constexpr std::size_t COLUMNS = 4;
constexpr std::size_t PANEL_WIDTH = 310;
constexpr std::size_t PANEL_HEIGHT = 200;
constexpr std::size_t LEGEND_HEIGHT = 30;
// In pixels, like the panel's size.
constexpr double TITLE_HEIGHT = 30;
constexpr double MARGIN = 12;
constexpr double LEVEL_LABEL_WIDTH = 30;
constexpr double TICK_HALF_LENGTH = 7;
constexpr double CLICK_RADIUS = 3.5;
/// Pixels per millimetre, for what has next to no extent.
constexpr double CLOSEST = 0.1;

constexpr const char* LEVEL = R"(stroke="#c9ccd1" stroke-width="0.7" stroke-dasharray="8 3 2 3")";
constexpr const char* UNCHANGED = R"(stroke="#b4b9c0" stroke-width="0.7")";
constexpr const char* BEFORE = R"(stroke="#d1495b" stroke-width="1" stroke-dasharray="2 2")";
constexpr const char* PREVIEW = R"(stroke="#f2b134" stroke-width="4" stroke-opacity="0.6")";
constexpr const char* AFTER = R"(stroke="#1b5fa8" stroke-width="1.2")";
constexpr const char* END = R"(stroke="#1b5fa8" stroke-width="2")";
constexpr const char* CLICK = R"(stroke="#222" stroke-width="1")";

/// How a panel shows the model.
struct Frame
{
    View view;
    /// What lies at the panel's upper left corner, in the view's own axes.
    Vector2d corner;
    double pixelsPerMm;

    /// A model vector in the view's own axes: to the right, and up the panel.
    Vector2d Flat(const Vector3d& v) const { return {v.x, view == View::Plan ? v.y : v.z}; }

    /// Where a model point is drawn, in pixels from the panel's upper left corner. Up the panel is down the page.
    Vector2d Place(const Vector3d& point) const
    {
        const Vector2d flat = Flat(point);
        return {(flat.x - corner.x) * pixelsPerMm, (corner.y - flat.y) * pixelsPerMm};
    }
};

/// Every plan shows the whole building in the same place, so that one can look from panel to panel.
constexpr Frame PLAN{View::Plan, {-1700, 8000}, 0.02};

/// Shows the box as large as it goes below the title, with the levels' heights to its right. Without a box, it is the
/// plans' frame seen from another side.
Frame Fitted(View view, const kort::Box3d& box)
{
    if (box.IsEmpty())
        return {view, PLAN.corner, PLAN.pixelsPerMm};
    const Frame flat{view, {}, 1};
    const Vector2d low = flat.Flat(box.GetMin());
    const Vector2d high = flat.Flat(box.GetMax());
    const Vector2d room{PANEL_WIDTH - 2 * MARGIN - LEVEL_LABEL_WIDTH, PANEL_HEIGHT - TITLE_HEIGHT - MARGIN};
    const double pixelsPerMm = std::min({room.x / (high.x - low.x), room.y / (high.y - low.y), CLOSEST});
    const Vector2d middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
    return {view,
            {middle.x - (MARGIN + room.x / 2) / pixelsPerMm, middle.y + (TITLE_HEIGHT + room.y / 2) / pixelsPerMm},
            pixelsPerMm};
}

std::string Text(const Vector2d& point)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.1f %.1f", point.x, point.y);
    return text;
}

void Stroke(std::ostream& out, const std::set<std::string>& strokes, const char* style)
{
    if (strokes.empty())
        return;
    out << "<path " << style << " d=\"";
    for (const std::string& stroke : strokes)
        out << stroke;
    out << "\"/>\n";
}

void Draw(std::ostream& out, const Frame& frame, const Picture::Curves& curves, const char* style)
{
    // Seen along an axis, what runs along it is a point, and the far side of a solid draws over the near one.
    std::set<std::string> strokes;
    for (const headless::Curve& curve : curves)
    {
        std::vector<std::string> points;
        for (const Vector3d& p : curve.Polyline())
            points.push_back(Text(frame.Place(p)));
        if (points.size() == 2 && points[0] == points[1])
            continue;
        std::string stroke = "M";
        for (const std::string& point : points)
            stroke += point + ' ';
        strokes.insert(stroke);
    }
    Stroke(out, strokes, style);
}

/// A tick across each curve where it now ends. Where two pieces meet, as after a break, nothing else tells them apart.
void Draw(std::ostream& out, const Frame& frame, const std::vector<Picture::End>& ends)
{
    std::set<std::string> strokes;
    for (const auto& [point, tangent] : ends)
    {
        const Vector2d along = frame.Flat(tangent);
        const double length = std::hypot(along.x, along.y);
        // The end of a curve that runs away from the viewer is a point anyway.
        if (length < 0.5)
            continue;
        const Vector2d across{along.y / length * TICK_HALF_LENGTH, along.x / length * TICK_HALF_LENGTH};
        const Vector2d at = frame.Place(point);
        strokes.insert('M' + Text(at - across) + ' ' + Text(at + across) + ' ');
    }
    Stroke(out, strokes, END);
}

void Label(std::ostream& out, double x, double y, const std::string& text, const char* attributes = "")
{
    out << "<text x=\"" << x << "\" y=\"" << y << R"(" fill="#222")" << attributes << '>' << text << "</text>\n";
}

void DrawLevels(std::ostream& out, const Frame& frame, const std::vector<double>& heights)
{
    for (const double height : heights)
    {
        const double y = frame.Place({0, 0, height}).y;
        out << "<path " << LEVEL << " d=\"M0 " << y << 'h' << PANEL_WIDTH << "\"/>\n";
        Label(out, PANEL_WIDTH - 4, y - 3, std::to_string(std::lround(height)), R"( font-size="10" text-anchor="end")");
    }
}

/// A ring about the place of a click, numbered from 1.
void Mark(std::ostream& out, const Vector2d& at, std::size_t number)
{
    out << "<circle " << CLICK << " cx=\"" << at.x << "\" cy=\"" << at.y << "\" r=\"" << CLICK_RADIUS << "\"/>\n";
    Label(out, at.x + CLICK_RADIUS + 1, at.y - CLICK_RADIUS - 1, std::to_string(number), R"( font-size="10")");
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

    double x = 10;
    for (const auto& [style, name] :
         {std::pair(UNCHANGED, "unchanged"), {BEFORE, "before"}, {PREVIEW, "preview"}, {AFTER, "after"}})
    {
        out << "<path " << style << " d=\"M" << x << " 15h30\"/>\n";
        Label(out, x + 38, 19, name);
        x += 130;
    }
    out << "<path " << END << " d=\"M" << x + 15 << ' ' << 15 - TICK_HALF_LENGTH << 'v' << 2 * TICK_HALF_LENGTH
        << "\"/>\n";
    Label(out, x + 38, 19, "where a piece now ends");
    x += 230;
    Mark(out, {x + 15, 15}, 1);
    Label(out, x + 38, 19, "where the user clicked, in order");

    for (std::size_t i = 0; i < m_panels.size(); ++i)
    {
        const Panel& panel = m_panels[i];
        const bool isPlan = panel.view == View::Plan;
        const Frame frame = isPlan ? PLAN : Fitted(panel.view, panel.extent);
        // A panel of its own clips what lies beyond it.
        out << "<svg x=\"" << i % COLUMNS * PANEL_WIDTH << "\" y=\"" << LEGEND_HEIGHT + i / COLUMNS * PANEL_HEIGHT
            << "\" width=\"" << PANEL_WIDTH << "\" height=\"" << PANEL_HEIGHT << "\">\n"
            << R"(<rect stroke="#e3e5e8" width=")" << PANEL_WIDTH << "\" height=\"" << PANEL_HEIGHT << "\"/>\n";
        Label(out, 10, 20, isPlan ? panel.title : panel.title + ", from the south");
        if (!isPlan)
            DrawLevels(out, frame, panel.levels);
        Draw(out, frame, panel.unchanged, UNCHANGED);
        Draw(out, frame, panel.preview, PREVIEW);
        Draw(out, frame, panel.after, AFTER);
        Draw(out, frame, panel.ends);
        Draw(out, frame, panel.before, BEFORE);
        for (std::size_t click = 0; click < panel.clicks.size(); ++click)
            Mark(out, frame.Place(panel.clicks[click]), click + 1);
        out << "</svg>\n";
    }
    out << "</svg>\n";
    out.close();
    return out.good();
}

} // namespace example
