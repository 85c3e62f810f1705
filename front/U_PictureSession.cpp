/*
 * Keeps what one picture shows and turns input into replies for a face to carry out. The tree
 * comes from the root given to Show or, as long as a practice run exists, from that run. Drawing
 * is lazy: a change calls Redraw, which only drops the old drawing, and Draw, Drawn or Walk make a
 * new one when it is needed. Practice input goes to the run, and Practised turns the outcome into
 * a reply. A drawing depends on the tree it was made from, so Redraw has to come before that tree
 * is released.
 */
#include "U_PictureSession.h"

#include <utility>

#include "U_Algorithm.h"
#include "U_Baumausgabe.h"
#include "U_Words.h"

void TPictureSession::SetOptions(const TPictureOptions& options) {
  const bool zoomed = options.zoom != FOptions.zoom;
  FOptions = options;
  // The range is enforced here, so SetZoom may pass any percent and then reports the value that
  // took effect. A change of pathShown counts from the next Marks, and stepwise from the next
  // course or traversal shown, so neither needs a redraw.
  FOptions.zoom = zoom::Clamped(options.zoom);
  if (zoomed) Redraw();
}

std::string TPictureSession::SetZoom(int percent) {
  TPictureOptions options = FOptions;
  options.zoom = percent;
  SetOptions(options);
  return Fill(words::kZoomPercent, {std::to_string(FOptions.zoom)});
}

void TPictureSession::Show(std::optional<const TBinTree*> root, const TCourse* course,
                           const std::optional<TCourseKey>& focus) {
  FRoot = root;
  FPath.Clear();
  Redraw();
  // Kept by text and kind instead of by item index, because the new tree has not been drawn yet.
  // Where the course ends at a key, the Keep below comes later and decides.
  if (focus) FWalk.Keep(TKeyIdentity{focus->Text(), focus->kind});
  if (course) {
    FPath.ShowCourse(*course, FOptions.stepwise);
    // The focus goes where the command ends: the key inserted, present or found, or the one
    // that took a deleted key's place, else its parent.
    if (const std::optional<TCourseKey> key = KeyAfter(*course))
      FWalk.Keep(TKeyIdentity{key->Text(), key->kind});
  }
}

void TPictureSession::Redraw() {
  FDrawnOnBox = false;
  // Walk gives FWalk the address of this object, so both are let go together; resetting only the
  // drawing would leave the walk with a dangling pointer.
  FDrawn.reset();
  FWalk.SetDrawn(nullptr);  // told the new drawing when next asked
  ++FGeneration;
}

const TBinTree* TPictureSession::ShownRoot() const {
  // A run hides FRoot completely: while its result is on, the answer is null even if FRoot holds a
  // tree. A blank picture and an empty tree both give null here; IsShown tells them apart.
  if (FRun) return FRun->IsShowingResult() ? nullptr : FRun->Root();
  return FRoot.value_or(nullptr);
}

bool TPictureSession::Draw() {
  if (FDrawnOnBox) return false;
  // The zoom sets the texts' size before the drawing.
  if (Scale() != FDrawnScale) {
    // At a zoom of 120, Scale() is 1.2: the first Draw finds FDrawnScale at 1 and hands 1.2 to the
    // box, and later ones skip this until the zoom changes. Comparing the doubles exactly works
    // because the same percent gives the same quotient.
    FDrawnScale = Scale();
    FBox.SetTextScale(FDrawnScale);
  }
  DrawTree(ShownRoot(), FBox);  // a blank picture is an empty tree's
  // Set only once DrawTree has returned, so that after an exception the next Draw tries again.
  FDrawnOnBox = true;
  return true;
}

const TDrawnTree& TPictureSession::Drawn() {
  if (!FDrawn) {
    // Gives the box its current text scale before TDrawnTree is built from it; returns at once
    // where the keys are already on the box.
    Draw();
    FDrawn.emplace(ShownRoot(), FBox);
  }
  return *FDrawn;
}

TFocusWalk& TPictureSession::Walk() {
  // After a Redraw the walk has no drawing, so whatever goes through Walk() gets the current one.
  // Code that must not draw yet uses FWalk directly.
  if (!FWalk.Drawn()) FWalk.SetDrawn(&Drawn());
  return FWalk;
}

int TPictureSession::ItemAt(int x, int y, int reach) {
  // Without the leading :: the name would find this member, whose parameters do not fit.
  return ::ItemAt(Walk(), Drawn(), x, y, Scale(), FBox.Width(), reach);
}

std::string TPictureSession::Description() {
  return IsShown() ? Drawn().Summary() : std::string(Say(words::kNotDrawn));
}

void TPictureSession::SetFreePlacesShown(bool shown) {
  Walk().SetFreePlacesShown(shown);
  ++FGeneration;  // the items after the keys are others now
}

TPictureReply TPictureSession::Key(TCommandId id) {
  // Moves are tried first. A command that is neither a move nor listed below gets an empty reply.
  if (const std::optional<TMove> move = MoveOf(id)) return Move(*move);
  switch (id) {
    case TCommandId::NextStep:
      return NextStep();
    case TCommandId::PreviousStep:
      return PreviousStep();
    case TCommandId::AllSteps:
      return AllSteps();
    case TCommandId::SayPath:
      return SayPath();
    default:
      return {};
  }
}

TPictureReply TPictureSession::Move(TMove move) {
  TPictureReply reply;
  const TFocusWalk::TRefusal refusal = Walk().Move(move);
  if (refusal == TFocusWalk::TRefusal::None) {
    reply.focusMoved = true;
  } else {
    reply.beep = true;
    reply.said = RefusalText(refusal);
  }
  return reply;
}

TPictureReply TPictureSession::Focus(int item) {
  Walk().Focus(item);
  TPictureReply reply;
  reply.focusMoved = true;
  return reply;
}

TPictureReply TPictureSession::SayPath() {
  TPictureReply reply;
  const std::optional<std::string> path = Walk().PathText();
  reply.beep = !path;
  reply.said = path.value_or(RefusalText(TFocusWalk::TRefusal::NoTree));
  return reply;
}

TPictureReply TPictureSession::Stepped(const std::optional<std::string>& step, bool beepWithout) {
  TPictureReply reply;
  // Going back past the first step is a mistake; going on past the last is not.
  reply.beep = !step && beepWithout;
  if (!step) return reply;
  reply.said = *step;
  reply.stepped = reply.marksChanged = true;
  return reply;
}

TPictureReply TPictureSession::NextStep() {
  return Stepped(FPath.Next(), false);
}

TPictureReply TPictureSession::PreviousStep() {
  return Stepped(FPath.Previous(), true);
}

TPictureReply TPictureSession::AllSteps() {
  FPath.ShowAll();
  TPictureReply reply;
  reply.marksChanged = true;
  return reply;
}

TPictureReply TPictureSession::ShowTraversal(TTraversal order) {
  // The traversal works on the drawn keys, so a picture not yet drawn is drawn first.
  FPath.ShowTraversal(Drawn(), order, FOptions.stepwise);
  TPictureReply reply;
  reply.marksChanged = true;
  return reply;
}

std::vector<std::string> TPictureSession::AlgorithmLines() const {
  // A traversal goes before a course. AlgorithmLine asks in the same order, so its line belongs to
  // the lines given here.
  if (const std::optional<TTraversal> order = FPath.Traversal()) return TraversalLines(*order);
  if (const TCourse* course = FPath.Course())
    return ::AlgorithmLines(course->command, course->rule);
  return {};
}

int TPictureSession::AlgorithmLine() const {
  if (const std::optional<TTraversal> order = FPath.Traversal()) return TraversalLine(*order);
  if (const TCourse* course = FPath.Course()) return CourseLine(*course, FPath.StepsShown());
  return -1;
}

bool TPictureSession::HasMarks() const {
  // During practice the run alone decides: a question has marks whatever pathShown says, and the
  // result has none.
  if (FRun) return !FRun->IsShowingResult();
  return FOptions.pathShown && !FPath.IsEmpty();
}

TPathMarks TPictureSession::Marks() {
  if (!HasMarks()) return {};
  return FRun ? FRun->Marks(Drawn()) : FPath.Marks(Drawn());
}

void TPictureSession::SetAnswerInput(TAnswerInput input) {
  // Kept even without a run, because StartPractice hands it to the run it makes.
  FInput = input;
  if (FRun) FRun->SetInput(input);
}

TPictureReply TPictureSession::StartPractice(std::uint32_t number, TPracticeChoice choice,
                                             std::string_view log) {
  // The keys drawn let go of the question's tree before the set it belongs to goes.
  Redraw();
  // The choice is copied, not moved, since a log that does not replay needs it again for the
  // second run, which starts from scratch and carries nothing over.
  FRun = std::make_unique<TPracticeRun>(number, choice);
  if (!log.empty() && !FRun->Replay(log))
    FRun = std::make_unique<TPracticeRun>(number, std::move(choice));
  FRun->SetInput(FInput);
  ShowQuestion();
  TPictureReply reply;
  reply.taken = reply.question = true;
  reply.said = FRun->Spoken();
  return reply;
}

void TPictureSession::ShowQuestion() {
  FPath.Clear();
  Redraw();
  FWalk.Forget();
  // Set on FWalk directly, so that the keys are drawn only at Walk() below, with the free places
  // already settled.
  FWalk.SetFreePlacesShown(!FRun->IsShowingResult() && FRun->IsWalk());
  if (const int item = FRun->FocusItem(Walk()); item >= 0) Walk().Focus(item);
}

TPictureReply TPictureSession::Practised(const TPracticeRun::TOutcome& outcome) {
  TPictureReply reply;
  reply.taken = outcome.taken;
  reply.beep = outcome.beep;
  reply.said = outcome.said;
  reply.reworded = outcome.reworded;
  reply.question = outcome.moved;
  // ShowQuestion has set the focus for the new question, so the steps below, meant for staying on
  // the same one, are skipped.
  if (outcome.moved) {
    ShowQuestion();
    return reply;
  }
  // Has to come before Walk() below, which would otherwise look for the focus among the old tree's
  // keys. It is tested before `taken`, so a new tree counts even where the input was no answer.
  if (outcome.newTree) Redraw();
  if (!outcome.taken) return reply;
  reply.marksChanged = true;
  if (const int item = FRun->FocusItem(Walk()); item >= 0) {
    Walk().Focus(item);
    reply.focusMoved = true;
  }
  return reply;
}

TPictureReply TPictureSession::PracticeKey(TPracticeRun::TKey key) {
  if (!FRun) return {};
  return Practised(FRun->Key(key, Walk()));
}

// The item is an index into the current drawing; one found before a Redraw may mean another key.
TPictureReply TPictureSession::PracticeClick(int item) {
  if (!FRun) return {};
  return Practised(FRun->Click(item, Walk()));
}

TPictureReply TPictureSession::PracticeDigit(int value) {
  if (!FRun) return {};
  return Practised(FRun->Digit(value));
}

TPictureReply TPictureSession::FollowUp() {
  if (!FRun) return {};
  // The follow-up set replaces the trees the keys drawn belong to.
  Redraw();
  return Practised(FRun->FollowUp());
}

void TPictureSession::EndPractice() {
  // Without this return, a call outside practice would blank the tree shown, as FRoot is reset
  // below.
  if (!FRun) return;
  // Comes before FRun.reset(), because the run owns the tree the drawing was made from.
  Redraw();
  FRun.reset();
  FWalk.SetFreePlacesShown(false);
  FWalk.Forget();
  FPath.Clear();
  FRoot.reset();
}
