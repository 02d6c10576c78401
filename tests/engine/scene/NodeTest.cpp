/*
 * Exercises Node through its public calls: coordinates, child order, ownership, life-cycle hooks
 * and drawing. Nodes come from create() and stay in the shared autorelease pool until a drain,
 * normally the one in the fixture's TearDown, so most tests hold plain pointers without releasing
 * them. Two Node subclasses write an entry into a vector owned by the test body when a hook or
 * draw reaches them, and comparing that vector with a literal list checks order and presence
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class NodeTest : public ::testing::Test {
 protected:
  // Runs after the test body has returned, when its local journal is already destroyed. A node
  // freed by this drain must therefore not write to its journal from a destructor.
  void TearDown() override { AutoreleasePool::shared().drain(); }
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, PositionNamesWhereTheAnchorSits) {
  Node* node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(200, 100);
  // The anchor is the centre, so the origin corner lies half the size away from the position: 200
  // - 0.5 * 100 = 150 and 100 - 0.5 * 50 = 75.
  expectNear(node->convertToWorldSpace({0, 0}), {150, 75});
  EXPECT_EQ(node->worldBoundingBox(), Rect(150, 75, 100, 50));

  // With the anchor ignored, the position names the bottom-left corner itself, so local (0, 0)
  // lands exactly on it.
  node->ignoreAnchorPointForPosition(true);
  expectNear(node->convertToWorldSpace({0, 0}), {200, 100});
}

TEST_F(NodeTest, ScaleAndRotationTurnAroundTheAnchorThroughTheWholeChain) {
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  Node* child = Node::create();
  child->setContentSize({10, 10});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(10, 0);
  child->setRotation(90);  // clockwise
  parent->addChild(child);
  // The child's top-left corner (0, 10) is 5 left and 5 up of its centre;
  // turned a quarter clockwise it lies 5 right and 5 up, doubled by the parent.
  expectNear(child->convertToWorldSpace({0, 10}), {100 + 2 * (10 + 5), 100 + 2 * 5});
  // The inverse of the line above, which came to (130, 110); both directions have to agree through
  // parent and child.
  expectNear(child->convertToNodeSpace({130, 110}), {0, 10});

  child->setScaleX(-1);  // mirrored
  // The scale is applied before the rotation. The point is 5 left of the centre, mirroring puts it
  // 5 right, and the clockwise quarter turn then puts it 5 below: (10, -5) in the parent, (120,
  // 90) in the world.
  expectNear(child->convertToWorldSpace({0, 5}), {100 + 2 * 10, 100 - 2 * 5});
}

TEST_F(NodeTest, ChildrenSortByZWithTiesInInsertionOrderAndReorderMovesBehind) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  // The arguments after the child are the z order and the tag. Here a and c share z 1, so
  // insertion order decides between them, while b with z 0 goes first.
  parent->addChild(a, 1, 10);
  parent->addChild(b, 0, 11);
  parent->addChild(c, 1, 12);
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
  // The z value does not change, yet a moves behind c: a reorder counts as a fresh insertion among
  // equals.
  parent->reorderChild(a, 1);
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
  b->setZOrder(5);
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, a, b}));
  EXPECT_EQ(parent->getChildByTag(11), b);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST_F(NodeTest, AChildWithAParentOrNullIsRefused) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = Node::create();
  first->addChild(child);
  // The second parent does not take the child over; it must be removed from the first one before
  // it can move.
  second->addChild(child);
  second->addChild(nullptr);
  EXPECT_EQ(child->getParent(), first);
  EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ParentRetainsChildrenAndUserObject) {
  Node* parent = Node::create();
  Node* child = Node::create();
  String* payload = String::create("x");
  child->setUserObject(payload);
  parent->addChild(child);
  // The pool holds the references that create() left behind. Without this retain the drain below
  // would free the parent, and the child with it.
  parent->retain();
  AutoreleasePool::shared().drain();
  // After the drain the parent's reference is the last one on the child, and the child's is what
  // keeps the payload readable.
  EXPECT_EQ(child->getReferenceCount(), 1);
  EXPECT_EQ(as<String>(child->getUserObject())->getString(), "x");
  child->removeFromParent();  // releases it
  parent->release();
}

// Each hook records its entry before calling Node, because the base call is what passes the event
// on to the children. Recorded afterwards, "child.enter" would come before "root.enter".
class LifeCycleNode : public Node {
 public:
  static LifeCycleNode* create(std::vector<std::string>* journal, std::string name) {
    auto* node = new LifeCycleNode();
    node->journal_ = journal;
    node->name_ = std::move(name);
    return finishCreate(node, node->init());
  }
  void onEnter() override {
    record("enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    record("enterFinished");
    Node::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    record("exitStart");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    record("exit");
    Node::onExit();
  }

 private:
  void record(const char* what) { journal_->push_back(name_ + "." + what); }
  // Borrowed from the test body, and must stay alive while hooks can still reach the node.
  std::vector<std::string>* journal_ = nullptr;
  std::string name_;
};

TEST_F(NodeTest, LifeCycleReachesParentThenChildrenAndNodesAddedToARunningTree) {
  std::vector<std::string> journal;
  auto* root = LifeCycleNode::create(&journal, "root");
  root->addChild(LifeCycleNode::create(&journal, "child"));
  // No director is involved, so the test calls the hooks itself in the order a scene would receive
  // them.
  root->onEnter();
  root->onEnterTransitionDidFinish();
  EXPECT_TRUE(root->isRunning());
  // Adding to a running node gives the newcomer both enter hooks at once, and removing it gives
  // both exit hooks, so its four entries sit between the root's enter and exit entries.
  root->addChild(LifeCycleNode::create(&journal, "late"), 0, 7);
  root->removeChildByTag(7);
  root->onExitTransitionDidStart();
  root->onExit();
  EXPECT_FALSE(root->isRunning());
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "root.enter", "child.enter", "root.enterFinished", "child.enterFinished",
                         "late.enter", "late.enterFinished", "late.exitStart", "late.exit",
                         "root.exitStart", "child.exitStart", "root.exit", "child.exit"}));
}

TEST_F(NodeTest, VisibilityOnScreenFollowsAncestorsAndZeroScale) {
  Node* root = Node::create();
  Node* child = Node::create();
  root->addChild(child);
  EXPECT_TRUE(child->isVisibleOnScreen());
  // One axis at zero is enough to leave nothing to see, though the child's own scale and flag are
  // untouched.
  root->setScaleY(0);
  EXPECT_FALSE(child->isVisibleOnScreen());
  // Restored first, so that the next false result can come from the visibility flag alone.
  root->setScaleY(1);
  root->setVisible(false);
  EXPECT_FALSE(child->isVisibleOnScreen());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Draws nothing; writes its name when drawn.
class DrawProbe : public Node {
 public:
  static DrawProbe* create(std::vector<std::string>* journal, std::string name) {
    auto* node = new DrawProbe();
    node->journal_ = journal;
    node->name_ = std::move(name);
    return finishCreate(node, node->init());
  }
  void draw(Renderer*, const AffineTransform& nodeToWorld) override {
    // The entry carries the x translation cut to a whole number, which shows where the node was
    // drawn as well as when.
    journal_->push_back(name_ + "@" + std::to_string(static_cast<int>(nodeToWorld.tx)));
  }

 private:
  std::vector<std::string>* journal_ = nullptr;
  std::string name_;
};

TEST_F(NodeTest, VisitDrawsNegativeZChildrenThenTheNodeThenTheRestAndSkipsInvisible) {
  std::vector<std::string> journal;
  DrawProbe* root = DrawProbe::create(&journal, "root");
  root->setPosition(100, 0);
  DrawProbe* back = DrawProbe::create(&journal, "back");
  back->setPosition(1, 0);
  root->addChild(back, -1);
  root->addChild(DrawProbe::create(&journal, "front"), 1);
  DrawProbe* hidden = DrawProbe::create(&journal, "hidden");
  hidden->addChild(DrawProbe::create(&journal, "underHidden"));
  hidden->setVisible(false);
  root->addChild(hidden, 0);
  // A null renderer will do because the probe never touches it. The starting shift of 10 adds to
  // the root's 100, giving 110, and to the 1 of "back", giving 111. "underHidden" is visible
  // itself but is skipped with its parent.
  root->visit(nullptr, AffineTransform::translation(10, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"back@111", "root@110", "front@110"}));
}

}  // namespace
}  // namespace engine
