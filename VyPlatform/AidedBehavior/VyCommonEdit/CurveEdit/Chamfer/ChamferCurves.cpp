/*
 * Calculates what a chamfer or fillet makes of two picked lines, without changing the document.
 * Each line is copied into model coordinates, because the two nodes may have different transforms
 * and the corner has to be worked out in one common space. The platform then returns the two
 * shortened lines and the joining piece, and the shortened lines go back into the coordinates of
 * their own nodes. A result without curves carries a refusal if the platform was asked and failed,
 * and none if the input could not be used.
 */
#include "CurveEdit/Chamfer/ChamferCurves.h"

#include "Support/Guards.h"
#include "kort/CornerUtils.h"
#include "kort/StringUtil.h"

namespace vy
{
namespace
{

/// The warnings tell which of the two lines is at fault.
struct LineWarnings
{
    const wchar_t* noNode;
    const wchar_t* noTransform;
    const wchar_t* noClone;
    const wchar_t* noCurve;
};

constexpr LineWarnings FIRST_LINE{L"opGraphicsNodeAndTransform1为空", L"opGraphicsNodeAndTransform1->m_opTransfrom为空",
                                  L"opHelperCurve1为空", L"pFirstCurve为空"};
constexpr LineWarnings SECOND_LINE{L"opGraphicsNodeAndTransform2为空",
                                   L"opGraphicsNodeAndTransform2->m_opTransfrom为空", L"opHelperCurve2为空",
                                   L"pSecondCurve为空"};

/// A picked line in model coordinates, and the way back to those of its node.
struct PickedLine
{
    kort::OwnerPtr<kort::ICurve3d> opCurve;
    // The inverse of the node's transform. If that moves the node by 10 along x, a point at 0 is
    // worked on at 10, and this matrix takes it back to 0.
    kort::Matrix4d modelToNode;
};

/// Empty, without a warning, when what was picked is no curve.
std::optional<PickedLine> ReadLine(const kort::IGraphicsNodeReference& reference, const LineWarnings& warnings)
{
    const auto opPicked = reference.GetGraphicsNodeAndTransform();
    VY_CHECK(opPicked, warnings.noNode, std::nullopt);
    const auto* pNode = kort::quick_cast<kort::IGraphicsCurve3d>(opPicked->m_wpGraphicsNode.Get());
    if (!pNode)
        return std::nullopt;
    VY_CHECK(opPicked->m_opTransfrom, warnings.noTransform, std::nullopt);
    // The picked node is const and belongs to the view's graphics, so the transform is applied to
    // a clone.
    const kort::OwnerPtr<kort::IGraphicsCurve3d> opInModel = kort::CloneOf(*pNode);
    VY_CHECK(opInModel, warnings.noClone, std::nullopt);
    opInModel->Transform(*opPicked->m_opTransfrom);
    VY_CHECK(opInModel->GetCurve(), warnings.noCurve, std::nullopt);
    return PickedLine{opInModel->GetCurve()->Clone(), opPicked->m_opTransfrom->Inverse()};
}

// Options are stored as text, so `1000` has to be parsed here. A missing option and one that is no
// number each get their own warning, and both give an empty result.
std::optional<double> ReadOption(const ChamferOption& option, ChamferOptionType type, const wchar_t* missing,
                                 const wchar_t* noNumber)
{
    std::wstring text;
    VY_CHECK(option.GetOptionValue(type, text), missing, std::nullopt);
    const std::optional<double> value = kort::StringUtil::ToDouble(text);
    // This asks whether there is a number, not whether it differs from zero, so a length of 0 is
    // passed on to the platform.
    VY_CHECK(value, noNumber, std::nullopt);
    return value;
}

/// Whether the platform could make the corner; empty when the option does not give the values to ask it with.
std::optional<bool> MakeCorner(const kort::ICurve3d& first, const kort::ICurve3d& second, const ChamferOption& option,
                               kort::Curves3d& curves, std::wstring& error)
{
    // The midpoints tell which side of the corner to keep, so where two lines cross their longer parts stay.
    if (option.GetChamferType() == ChamferType::Fillet)
    {
        const auto radius =
            ReadOption(option, ChamferOptionType::ArcRadius, L"倒圆角的半径配置未找到", L"倒圆角的半径配置不是数值");
        if (!radius)
            return std::nullopt;
        return kort::FilletUtils::Fillet(first, first.GetMidPoint(), second, second.GetMidPoint(), *radius, curves,
                                         &error);
    }
    const auto firstCut = ReadOption(option, ChamferOptionType::FirstLineCutLength,
                                     L"倒直角的第一条线裁剪长度配置未找到", L"倒直角的第一条线裁剪长度配置不是数值");
    if (!firstCut)
        return std::nullopt;
    const auto secondCut = ReadOption(option, ChamferOptionType::SecondLineCutLength,
                                      L"倒直角的第二条线裁剪长度配置未找到", L"倒直角的第二条线裁剪长度配置不是数值");
    if (!secondCut)
        return std::nullopt;
    // Each length belongs to the line in the same place: with the dialog's first values, 1000 goes
    // with the line picked first and 500 with the second. Swapping the picks therefore changes the
    // corner.
    return kort::ChamferUtils::Chamfer(first, first.GetMidPoint(), second, second.GetMidPoint(), *firstCut, *secondCut,
                                       curves, &error);
}

// The curve comes from the platform in model coordinates, while the edit needs it in those of the
// line's node.
kort::OwnerPtr<kort::IGraphicsCurve3d> InNodeOf(const PickedLine& line, const kort::ICurve3d* pCurve)
{
    auto opNode = kort::IGraphicsCurve3d::Create(pCurve);
    if (opNode)
        opNode->Transform(line.modelToNode);
    return opNode;
}

} // namespace

ChamferCurves CalculateChamferCurves(const kort::IGraphicsNodeReference& first,
                                     const kort::IGraphicsNodeReference& second, const ChamferOption& option)
{
    // Both lines are read before either is tested, so if both are at fault both warnings appear.
    const std::optional<PickedLine> firstLine = ReadLine(first, FIRST_LINE);
    const std::optional<PickedLine> secondLine = ReadLine(second, SECOND_LINE);
    if (!firstLine || !secondLine)
        return {};

    kort::Curves3d curves;
    std::wstring error;
    const std::optional<bool> isMade = MakeCorner(*firstLine->opCurve, *secondLine->opCurve, option, curves, error);
    // An empty value means that the platform was not asked, so there is no reason to report.
    if (!isMade.has_value())
        return {};
    // The refusal is set even if the platform left its text empty; test whether it has a value,
    // not whether it has characters.
    if (!*isMade)
        return {.refusal = error};
    // The order is fixed: 0 and 1 are the shortened first and second line, 2 is the piece between
    // them.
    VY_CHECK(curves.size() >= 3, L"opChamferGeometryCurve3dArray.size()小于3", {});
    return {.opFirst = InNodeOf(*firstLine, curves[0].get()),
            .opSecond = InNodeOf(*secondLine, curves[1].get()),
            .opPiece = kort::IGraphicsCurve3d::Create(curves[2].get())};
}

} // namespace vy
