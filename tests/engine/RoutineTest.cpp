/*
 * Runs coroutines on a component's node and checks when their steps run and what cuts them short.
 * The routines append letters to one shared static string, which the fixture clears before a test
 * starts. A test starts routines, lets frames or simulated time pass, then compares the string, so
 * a missing letter shows where a routine stopped.
 */
#include "support/EngineTest.h"

namespace pomble {
namespace {

/// Writes a letter at each point that its routines pass.
class Runner : public Component {
 public:
  Routine Mark(char letter, Wait wait) {
    co_await wait;
    trail += letter;
  }
  // There is no wait between act() and 'a', so a routine that act() ends still writes 'a'; 'b'
  // lies behind the next wait and shows whether it was resumed.
  Routine Child(std::function<void()> act) {
    co_await NextFrame();
    act();
    trail += 'a';
    co_await NextFrame();
    trail += 'b';
  }
  Routine Parent(std::function<void()> act) {
    trail += '<';
    co_await Child(std::move(act));
    trail += '>';
  }
  // The awaited Kill destroys the node of this very object, so an 'x' would mean that the body was
  // resumed on a destroyed object.
  Routine Outlive(Ref<Runner> killer) {
    co_await killer->Kill(node());
    trail += 'x';
  }
  Routine Kill(Ref<Node> victim) {
    co_await NextFrame();
    victim->Destroy();
  }
  Routine Await(Ref<Runner> other) {
    co_await other->Mark('o', Seconds(1));
    trail += 'x';
  }

  // Static, so that it outlives the runners that tests destroy and keeps the order of letters
  // across several of them.
  static inline std::string trail;
};

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() { Runner::trail.clear(); }
  static Ref<Runner> NewRunner() { return Node::Create("runner")->Add<Runner>(); }

  Ref<Runner> runner = NewRunner();
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndNests) {
  const RoutineHandle handle = runner->StartRoutine(runner->Parent([] {}));
  EXPECT_EQ(Runner::trail, "<");
  EXPECT_TRUE(handle.isRunning());
  // Child waits twice: the first frame gives 'a', the second 'b', and the parent's '>' follows in
  // that same frame.
  Frames(2);
  EXPECT_EQ(Runner::trail, "<ab>");
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, AParentWhoseObjectItsChildDestroyedNeverResumes) {
  // The routine runs on runner, but its body belongs to a second Runner, whose node Kill destroys
  // in the first frame.
  const RoutineHandle handle = runner->StartRoutine(NewRunner()->Outlive(runner));
  Frames(2);
  EXPECT_EQ(Runner::trail, "");
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWaitAndItsParentNeverResumes) {
  // The lambdas capture the fixture, not a runner, so they act on the fresh one that the loop
  // stores in runner.
  const std::function<void()> endings[] = {[&] { runner->StopAllRoutines(); }, [&] { runner->SetActive(false); },
                                           [&] { runner->node().Destroy(); }, [&] { runner->Remove(); }};
  for (const auto& ending : endings) {
    Runner::trail.clear();
    runner = NewRunner();
    runner->StartRoutine(runner->Parent(ending));
    Frames(5);
    EXPECT_EQ(Runner::trail, "<a");
  }
}

TEST_F(RoutineTest, OneStartedAfterTheStopSurvivesIt) {
  runner->StartRoutine(runner->Parent([&] {
    runner->StopAllRoutines();
    // Started after the stop but from within the stopped routine: 'a' still comes, 'n' a frame
    // later, and neither 'b' nor '>'.
    runner->StartRoutine(runner->Mark('n', NextFrame()));
  }));
  Frames(5);
  EXPECT_EQ(Runner::trail, "<an");
}

TEST_F(RoutineTest, EndsWhenTheObjectOfAnAwaitedRoutineIsGone) {
  const auto other = NewRunner();
  const RoutineHandle handle = runner->StartRoutine(runner->Await(other));
  other->node().Destroy();
  Simulate(2);
  EXPECT_EQ(Runner::trail, "");
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, AFaultEndsOnlyThatRoutine) {
  // Using the empty Ref is the fault; it leaves Child before 'a' is written, while the other
  // routine still writes 'm'.
  runner->StartRoutine(runner->Parent([] { Ref<Node>()->SetActive(true); }));
  runner->StartRoutine(runner->Mark('m', NextFrame()));
  Frames(3);
  EXPECT_EQ(Runner::trail, "<m");
  ExpectErrors(1);
}

TEST_F(RoutineTest, OnlyRealTimeAndFramesPassWhilePaused) {
  Time::SetScale(0);
  runner->StartRoutine(runner->Mark('s', Seconds(0.5f)));
  runner->StartRoutine(runner->Mark('p', NextStep()));
  runner->StartRoutine(runner->Mark('r', RealSeconds(0.5f)));
  runner->StartRoutine(runner->Mark('e', EndOfFrame()));
  runner->StartRoutine(runner->Mark('f', NextFrame()));
  Frames(30);
  EXPECT_EQ(Runner::trail, "fer");
  Time::SetScale(1);
  // Half a second takes 30 frames, so the scaled wait is still open after 29 and ends with the
  // next one. Nothing of it passed during the pause.
  Frames(29);
  EXPECT_EQ(Runner::trail, "ferp");
  Frames(1);
  EXPECT_EQ(Runner::trail, "ferps");
}

TEST_F(RoutineTest, DelayedCallsOutliveRoutinesAndDeactivationButNotCancellingOrTheirOwner) {
  const auto cancelled = NewRunner();
  const auto destroyed = NewRunner();
  runner->CallLater(0.1f, [] { Runner::trail += 'k'; });
  cancelled->CallLater(0.1f, [] { Runner::trail += 'c'; });
  destroyed->CallLater(0.1f, [] { Runner::trail += 'd'; });
  runner->SetActive(false);
  cancelled->CancelCalls();
  destroyed->node().Destroy();
  Simulate(1);
  EXPECT_EQ(Runner::trail, "k");
}

}  // namespace
}  // namespace pomble
