#include "VyCommonEdit/ClipBoard.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"

namespace
{

constexpr double EXTENT = kort::Constants::MODEL_EXTENT;

/// A wall on the ground and one on a level at 6000, with a door in the first, and a text in the plan.
class PasteRefusal : public EditTest
{
protected:
    PasteRefusal() { clipBoard.SetLoadFamilyCallBack(example::LoadFromCatalogue); }

    ~PasteRefusal() override { clipBoard.SetLoadFamilyCallBack(m_loadFamily); }

    void Copy(const ElementIds& ids) { ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.Plan(), ids)); }

    /// Onto the levels, or with no levels in an elevation, within a transaction that is rolled back on refusal. The
    /// target is left as it was, and the answer is the text that the user is shown.
    std::wstring Refusal(const Model& target, const ElementIds& levelIds, const Vector3d& insertPoint)
    {
        const Model::Snapshot before = target.TakeSnapshot();
        clipBoard.SetErrorMessage({});
        clipBoard.SetPasteToLevelIds(levelIds);
        clipBoard.SetModelViewId(target.Plan());
        const auto opTransaction = kort::IUserTransaction::Create(target.Doc(), L"粘贴", true);
        ElementIds newIds;
        const bool isPasted = levelIds.empty()
                                  ? clipBoard.PasteElevationView(target.Doc(), target.Elevation(), insertPoint, newIds)
                                  : clipBoard.Paste(target.Doc(), target.Plan(), insertPoint, newIds);
        EXPECT_FALSE(isPasted);
        opTransaction->Rollback();
        EXPECT_TRUE(target.TakeSnapshot() == before);
        return clipBoard.GetLastErrorMessage();
    }

    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    const vy::ClipBoard::LoadFamilyCallBack m_loadFamily = clipBoard.GetLoadFamilyCallBack();
    Model other;
    ElementId wall = model.AddWall({0, 0}, {6000, 0});
    ElementId door = model.AddDoor(wall, 1500);
    ElementId high = model.AddWall({0, 2000, 6000}, {6000, 2000, 6000});
    ElementId text =
        model.Add({.kind = Kind::AnnotationText, .location = Line({0, 4000}, {1000, 4000}), .viewId = model.Plan()});
};

TEST_F(PasteRefusal, SaysWhyItCannotPutTheCopiesInTheirPlace)
{
    const std::wstring OUTSIDE = L"图元超出了模型的范围";
    const std::wstring MISPLACED = L"粘贴的图元无法放到目标位置";
    const ElementId edge = model.AddLevel(EXTENT - 1000);
    const struct
    {
        const char* what;
        ElementIds ids;
        ElementIds levelIds;
        Vector3d insertPoint;
        const std::wstring& reason;
    } cases[] = {
        {"a point far outside", {wall, door}, {}, {0, 0, 1e15}, OUTSIDE},
        {"no point at all", {wall, door}, {}, {0, 0, std::nan("")}, OUTSIDE},
        // Only the higher wall would leave the model.
        {"walls that rise too far", {wall, door, high}, {}, {0, 0, EXTENT - 4000}, MISPLACED},
        {"a text that goes too far east", {text}, {}, {EXTENT - 500, 0, 0}, MISPLACED},
        // The ground takes its copies, and the level at the edge stops the paste.
        {"walls onto a level at the edge", {wall, door, high}, {model.Ground(), edge}, {20000, 0}, MISPLACED},
    };
    for (const auto& [what, ids, levelIds, insertPoint, reason] : cases)
    {
        Copy(ids);
        EXPECT_EQ(Refusal(model, levelIds, insertPoint), reason) << what;
        if (levelIds.empty())
        {
            EXPECT_EQ(Refusal(other, levelIds, insertPoint), reason) << what << " in another document";
        }
    }
}

TEST_F(PasteRefusal, SaysWhyItCannotMakeTheCopies)
{
    Copy({wall, door});
    for (const Model* pTarget : {&model, &other})
    {
        pTarget->Doc()->SetReadOnly(true);
        EXPECT_EQ(Refusal(*pTarget, {pTarget->Ground()}, {20000, 0}), L"只读模式，不支持编辑");
        pTarget->Doc()->SetReadOnly(false);
    }

    // A view symbol belongs to its document, and is not taken into another.
    Copy({model.Add(Kind::Generic, BuiltIn::BICU_ELEVATION_VIEW_SYMBOL, Line({0, -2000}, {500, -2000}))});
    EXPECT_EQ(Refusal(other, {other.Ground()}, {20000, 0}), L"该图元不能复制");

    Copy({wall, door});
    clipBoard.SetLoadFamilyCallBack([](kort::IDocument*, const std::wstring&) -> kort::IFamily* { return nullptr; });
    EXPECT_EQ(Refusal(other, {other.Ground()}, {20000, 0}), L"族复制发生异常！");
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"获取Family异常!", L"族复制发生异常！"));
}

} // namespace
