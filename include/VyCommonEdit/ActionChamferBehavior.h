#pragma once

#include "VyCommonEdit/ChamferOption.h"
#include "kort/Action.h"
#include "kort/ElementKinds.h"
#include "kort/InputDialog.h"

namespace vy
{

/// Supplies the chamfer command's values, its preview and its change of the model.
///
/// The three curves are the two shortened lines, each in the coordinates of its own node, and the piece that joins
/// them, in model coordinates.
class VY_API IActionChamferBehavior
{
public:
    virtual ~IActionChamferBehavior() = default;

    virtual bool SetOwnerAction(kort::IAction* pAction) = 0;
    /// Called once, as the command starts. The option lives as long as the command, and may be changed at any time.
    virtual bool OnInitChamferOption(ChamferOption* pChamferOption) = 0;
    /// Runs within the command's transaction, which a false answer rolls back.
    virtual bool OnChamfer(kort::IDocument* pDocument, const kort::NodeReferences& pickedNodeReferences,
                           const kort::IGraphicsCurve3d* pFirst, const kort::IGraphicsCurve3d* pSecond,
                           const kort::IGraphicsCurve3d* pThird) = 0;
    /// The references hold the first line only. An empty answer draws nothing.
    virtual kort::OwnerPtr<kort::IGraphicsNodeGroup> OnPreDrawTempGraphicsNodeGroup(
        kort::IDocument* pDocument, const kort::NodeReferences& pickedNodeReferences,
        const kort::IGraphicsCurve3d* pFirst, const kort::IGraphicsCurve3d* pSecond,
        const kort::IGraphicsCurve3d* pThird) = 0;
};

/// The default: takes the values from a dialog, previews the joining piece, and makes it as a copy of the first line.
class VY_API ActionChamferBehavior : public IActionChamferBehavior, public kort::IActionInputEventHandler
{
public:
    explicit ActionChamferBehavior(kort::IAction* pOwnerAction);
    ~ActionChamferBehavior() override;

    bool SetOwnerAction(kort::IAction* pAction) override;
    bool OnInitChamferOption(ChamferOption* pChamferOption) override;
    /// False for anything but two model lines, and for a line that may not be changed.
    bool OnChamfer(kort::IDocument* pDocument, const kort::NodeReferences& pickedNodeReferences,
                   const kort::IGraphicsCurve3d* pFirst, const kort::IGraphicsCurve3d* pSecond,
                   const kort::IGraphicsCurve3d* pThird) override;
    kort::OwnerPtr<kort::IGraphicsNodeGroup> OnPreDrawTempGraphicsNodeGroup(
        kort::IDocument* pDocument, const kort::NodeReferences& pickedNodeReferences,
        const kort::IGraphicsCurve3d* pFirst, const kort::IGraphicsCurve3d* pSecond,
        const kort::IGraphicsCurve3d* pThird) override;

    void On(kort::IActionInputEventArgs* pArguments) override;

private:
    bool OpenChamferDialog();
    bool OpenFilletDialog();
    void OpenDialog(const std::wstring& titleSource, kort::ControlDefinitions controls);
    void OnUnequalChecked(bool isUnequal);
    void OnLengthTyped(ChamferOptionType type, double value);
    void SetSecondCutLength(const std::wstring& text);
    bool ChamferModelLine(kort::IModelLine* pFirstLine, kort::IModelLine* pSecondLine,
                          const kort::IGraphicsCurve3d* pFirst, const kort::IGraphicsCurve3d* pSecond,
                          const kort::IGraphicsCurve3d* pThird);

    /// The dialog owns its controls.
    kort::OwnerPtr<kort::IActionInputDialog> m_opDialog;
    kort::WeakRef<kort::ICheckBoxGroupDefinition> m_wpCheckBoxGroupDefEqualDistance;
    kort::WeakRef<kort::ILineEditDefinition> m_wpLineEditFirstLineCutLength;
    kort::WeakRef<kort::ILineEditDefinition> m_wpLineEditSecondLineCutLength;
    kort::WeakRef<kort::ILineEditDefinition> m_wpLineEditArcRadiusLength;
    kort::IAction* m_pOwnerAction;
    ChamferOption* m_pChamferOption = nullptr;
};

} // namespace vy
