#pragma once
// IChapterUnlockModel: what a chapter run asks and tells the chapter unlock
// model (UnlockDisplayData) that the application controller keeps for the
// launch. The run sits below that controller, so it reaches the model through
// this interface: CurrentChapterUnlockModel() is the model of the running
// controller, or nullptr while there is none (no controller, or no player
// record applied yet). Ask for it at the time of use; never keep it.

namespace Quor::UI {

class IChapterUnlockModel {
public:
    virtual ~IChapterUnlockModel() = default;
    // The furthest stage reached in the chapter; 0 for a chapter without a record.
    virtual int GetHighestStageCompleted(int chapterId) const = 0;
    // The end of a run: a won run passes (chapter, true, current stage), a lost
    // one (chapter, false, current stage - 1); an abandoned run does not call it.
    virtual void UpdateChapterData(int chapterId, bool win, int highestStageIndex) = 0;
};

// Where the current model comes from; set once by the application controller
// when its content registers. The source must outlive its use.
class IChapterUnlockModelSource {
public:
    virtual ~IChapterUnlockModelSource() = default;
    virtual IChapterUnlockModel* CurrentModel() = 0;
};

void UseChapterUnlockModelSource(IChapterUnlockModelSource* source);
IChapterUnlockModel* CurrentChapterUnlockModel();

}  // namespace Quor::UI
