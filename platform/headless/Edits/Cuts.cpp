/*
 * Keeps the cuts between solids, each stored as an element whose Relation names the cutter first
 * and the element it cuts second. Dropping, sharing and creating cuts all start from CutsOf, which
 * filters an element's dependents. Overlap is measured on the solids as they stand at the call, so
 * a changed shape must be in place before cuts are dropped or shared.
 */
#include "headless/Edits/Cuts.h"

#include "headless/Model/Relations.h"
#include "kort/JoinUtils.h"

using namespace kort;

namespace headless
{
namespace
{

std::vector<Element*> CutsOf(const Element& element)
{
    std::vector<Element*> cuts = element.Doc().Dependents(element.Id());
    std::erase_if(cuts, [](const Element* pDependent) { return !pDependent->Is(Kind::Cut); });
    return cuts;
}

bool Overlaps(const Document& document, const Relation& cut)
{
    return SolidsOverlap(*document.Find(cut.first), *document.Find(cut.second));
}

} // namespace

void DropStaleCuts(const Element& element)
{
    // CutsOf returns a list of its own, so deleting a cut does not disturb this loop.
    for (Element* pCut : CutsOf(element))
        if (!Overlaps(element.Doc(), *pCut->Data().Get<Relation>()))
            element.Doc().DeleteElement(pCut->Id());
}

void ShareCuts(const Element& whole, const Element& piece)
{
    for (const Element* pCut : CutsOf(whole))
    {
        // Edits a copy, so the cut of `whole` stays. If 7 cuts 9 and the piece of 7 is 12, the
        // copy reads 12 cuts 9.
        Relation cut = *pCut->Data().Get<Relation>();
        (cut.first == whole.Id() ? cut.first : cut.second) = piece.Id();
        if (Overlaps(whole.Doc(), cut))
            IElementCut::Create(&whole.Doc(), cut.first, cut.second, cut.cutsByOpening, false);
    }
}

} // namespace headless

namespace kort
{

using namespace headless;

bool CutUtils::IsGraphicsShapeIntersect(const IDocument*, const IElement* pFirst, const IElement* pSecond)
{
    return pFirst && pSecond && SolidsOverlap(*Element::From(pFirst), *Element::From(pSecond));
}

IElementCut* IElementCut::Create(IDocument* pDoc, ElementId cutterId, ElementId cutteeId, bool byOpening,
                                 bool replaceReverse)
{
    Document* pDocument = Document::From(pDoc);
    if (!pDocument || cutterId == cutteeId || !pDocument->Find(cutterId) || !pDocument->Find(cutteeId))
        return nullptr;
    for (Element* pCut : CutsOf(*pDocument->Find(cutteeId)))
    {
        // A cut already running in this direction is returned as it is, even where its
        // cutsByOpening differs from `byOpening`.
        const Relation& cut = *pCut->Data().Get<Relation>();
        if (cut.first == cutterId)
            return quick_cast<IElementCut>(pCut);
        if (cut.second == cutterId && replaceReverse)
            pDocument->DeleteElement(pCut->Id());
    }
    return quick_cast<IElementCut>(pDocument->Add(
        {.kind = Kind::Cut, .detail = Relation{.first = cutterId, .second = cutteeId, .cutsByOpening = byOpening}}));
}

} // namespace kort
