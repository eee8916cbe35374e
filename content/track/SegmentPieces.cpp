/*
 * Turns the entries of a segment's layout into scene objects. BuildPiece picks a builder by kind,
 * and the obstacle builders fill a MeshKit, attach the merged mesh, then add a box collider and
 * the component that describes the hit. Obstacles hang under displays, their replacement coins
 * under insteads, scenery under fixed, and spots and gates under root with an entry in
 * listObjectChilds. The pointers in SegmentParts have to be set before the first call, since they
 * are used unchecked. Pieces also share itemCount, so the order in which items are built decides
 * which kinds appear.
 */
#include "content/track/SegmentPieces.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "content/track/ColourAidMarks.h"
#include "content/track/ItemModels.h"
#include "content/track/MissionModels.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierController.h"
#include "game/run/track/BarrierInformation.h"
#include "game/run/track/ChangeLightFence.h"
#include "game/run/track/TerrainInformation.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using game::TypeBarrier;
using game::TypeFalling;

// Width of a piece, not the lane spacing: LaneX puts lanes 5.0 apart, so pieces side by side leave
// a gap of 0.8.
constexpr float kLaneWidth = 4.2f;
constexpr float kTrainHeight = 4.4f;
constexpr float kRampLength = 10;
const Color kMetal{0.35f, 0.36f, 0.4f};

// z of a piece's place measured from the segment's near end, in segment coordinates.
float LocalZ(const SegmentParts& parts, float z) {
    // The segment's origin is at its middle: with a length of 60, a z of 10 becomes -20.
    return z - parts.length / 2;
}

// collider is the object that gets hit, barrier the obstacle it belongs to; the builders here pass
// the same object for both. The component is returned so that a caller such as Train can set
// further flags.
game::BarrierInformation* MarkObstacle(GameObject& collider, GameObject& barrier, TypeBarrier type,
                                       TypeFalling falling) {
    auto* info = collider.AddComponent<game::BarrierInformation>();
    info->typeBarrier = type;
    info->typeFalling = falling;
    info->parentBarrier = &barrier;
    return info;
}

// zCentre is the middle of the obstacle, so a caller that knows the near end adds half the length
// first, as Train does.
game::BarrierController* MakeBarrier(SegmentParts& parts, const char* name, int lane, float zCentre,
                                     float length) {
    GameObject* barrier =
        AddChild(*parts.displays, name, Vector3(LaneX(lane), 0, LocalZ(parts, zCentre)));
    auto* controller = barrier->AddComponent<game::BarrierController>();
    controller->lengthBarrier = length;
    return controller;
}

// A row of coins along z from z to z + length, at a height plus an arc; the row object is a coin
// group, each coin one piece of content. With a spot kind, the middle of a row of three or more
// holds a mission item or a letter instead of a coin (hidden while there is none to collect).
GameObject* CoinRow(SegmentParts& parts, GameObject& parent, int lane, float z, float length,
                    float height, float arc,
                    std::optional<game::TypeItems> spot = std::nullopt) {
    GameObject* row = AddChild(parent, "Coins", Vector3(LaneX(lane), 0, LocalZ(parts, z)));
    // Coins stand 3 apart: a length of 12 gives five, a length of 8 gives three at 0, 3 and 6, and
    // the remainder is dropped. max keeps one coin even for a negative length.
    const int count = std::max(1, static_cast<int>(length / 3.0f) + 1);
    // -1 matches no index, so each place gets a coin. With an even count the later of the two
    // middle places is taken: 4 gives index 2.
    const int middle = spot && count >= 3 ? count / 2 : -1;
    for (int i = 0; i < count; ++i) {
        // The arc runs over the coins placed, not over length, so the first and last stay at the
        // base height. With five coins, a height of 1.2 and an arc of 3.5, the second is at 1.2 +
        // 3.5 * 0.707, about 3.67. A lone coin gets 0.5, the top of the arc, which also avoids
        // dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const float y = height + arc * std::sin(t * 3.14159265f);
        if (i != middle) {
            CoinSpot(*row, Vector3(0, y, i * 3.0f), false);
            continue;
        }
        // The spot hangs under root and not under the row, so the row's own offset has to be added
        // in again.
        const Vector3 at(LaneX(lane), y + 0.2f, LocalZ(parts, z) + i * 3.0f);
        parts.info->listObjectChilds.emplace_back(MissionSpot(*parts.root, at, *spot));
    }
    return row;
}

// A barrier that does not always show leaves a coin row in its place.
void StandIn(SegmentParts& parts, game::BarrierController& barrier, const Piece& piece) {
    barrier.percentShow = piece.percentShow;
    if (piece.percentShow >= 100)
        return;
    // The coins land at piece.z - 4, - 1 and + 2. For barriers piece.z is the middle, for trains
    // the near end, so there the row lies around the train's front.
    GameObject* row = CoinRow(parts, *parts.insteads, piece.lane, piece.z - 4, 8, 1.2f, 0);
    barrier.objectOther = row;
}

void LowBarrier(SegmentParts& parts, const Piece& piece) {
    auto* barrier = MakeBarrier(parts, "LowBarrier", piece.lane, piece.z, 1);
    GameObject& o = barrier->gameObject();
    const TrackLook& look = *parts.look;
    MeshKit kit;
    for (float x : {-1.9f, 1.9f})
        kit.Box(Vector3(x, 0.7f, 0), Vector3(0.25f, 1.4f, 0.25f), kMetal);
    // Five boards of 0.84 fill the 4.2 width exactly, from -2.1 to 2.1. They are not derived from
    // kLaneWidth, so a new width needs new numbers here and in HighBarrier.
    for (int i = 0; i < 5; ++i) {
        const Color c = i % 2 ? look.barrierStripe : look.barrier;
        kit.Box(Vector3(-1.68f + i * 0.84f, 1.05f, 0), Vector3(0.84f, 0.6f, 0.2f), c);
    }
    if (aid::On())
        aid::LowBarrier(kit);
    AddRenderer(o, kit.Build(), WorldMaterial(), false);
    // Solid from the ground up to the top of the posts, so unlike the high barrier it leaves no
    // way underneath.
    AddBox(o, Vector3(0, 0.7f, 0), Vector3(kLaneWidth, 1.4f, 0.5f), "TKW-Barrier");
    MarkObstacle(o, o, TypeBarrier::normal, TypeFalling::front);
    StandIn(parts, *barrier, piece);
}

void HighBarrier(SegmentParts& parts, const Piece& piece) {
    auto* barrier = MakeBarrier(parts, "HighBarrier", piece.lane, piece.z, 1);
    GameObject& o = barrier->gameObject();
    const TrackLook& look = *parts.look;
    MeshKit kit;
    for (float x : {-2.0f, 2.0f})
        kit.Box(Vector3(x, 1.8f, 0), Vector3(0.3f, 3.6f, 0.3f), kMetal);
    // The board hangs from 1.9 to 3.3; the collider below reaches 0.1 past it at both edges,
    // leaving 1.8 of free height.
    for (int i = 0; i < 5; ++i) {
        const Color c = i % 2 ? look.barrierStripe : look.barrier;
        kit.Box(Vector3(-1.68f + i * 0.84f, 2.6f, 0), Vector3(0.84f, 1.4f, 0.25f), c);
    }
    if (aid::On())
        aid::HighBarrier(kit);
    AddRenderer(o, kit.Build(), WorldMaterial(), false);
    // Only the board is solid: a rolling hero passes under it, a running one does not.
    AddBox(o, Vector3(0, 2.6f, 0), Vector3(kLaneWidth, 1.6f, 0.5f), "TKW-Barrier");
    MarkObstacle(o, o, TypeBarrier::normal, TypeFalling::front);
    StandIn(parts, *barrier, piece);
}

// piece.z is the middle of the block, while the trains take it as their near end: a block at 20
// with length 6 covers 17 to 23.
void Block(SegmentParts& parts, const Piece& piece) {
    auto* barrier = MakeBarrier(parts, "Block", piece.lane, piece.z, piece.length);
    GameObject& o = barrier->gameObject();
    const TrackLook& look = *parts.look;
    MeshKit kit;
    kit.Box(Vector3(0, 1.6f, 0), Vector3(kLaneWidth, 3.2f, piece.length), look.barrier);
    // The stripes stand out 0.035 from the near face, the side the hero meets, so they do not
    // share its plane.
    kit.Box(Vector3(0, 2.2f, -piece.length / 2 - 0.01f), Vector3(kLaneWidth * 0.8f, 0.5f, 0.05f),
            look.barrierStripe);
    kit.Box(Vector3(0, 1.0f, -piece.length / 2 - 0.01f), Vector3(kLaneWidth * 0.8f, 0.5f, 0.05f),
            look.barrierStripe);
    if (aid::On())
        aid::Block(kit, piece.length);
    AddRenderer(o, kit.Build(), WorldMaterial(), false);
    AddBox(o, Vector3(0, 1.6f, 0), Vector3(kLaneWidth, 3.2f, piece.length), "TKW-Barrier");
    MarkObstacle(o, o, TypeBarrier::alwaysFall, TypeFalling::front);
    StandIn(parts, *barrier, piece);
}

// Carriage body, windows, stripe and wheels, from z = -length/2 to +length/2.
void TrainBody(MeshKit& kit, const TrackLook& look, float length, bool lights) {
    // The body spans 0.5 to 4.6 in height. That top has to agree with the collider in Train and
    // with the ramp, both of which end at kTrainHeight + 0.2.
    kit.Box(Vector3(0, 0.35f + kTrainHeight / 2, 0),
            Vector3(kLaneWidth, kTrainHeight - 0.3f, length), look.trainBody);
    kit.Box(Vector3(0, kTrainHeight + 0.1f, 0), Vector3(kLaneWidth - 0.4f, 0.3f, length - 0.4f),
            Shade(look.trainBody, -0.25f));
    kit.Box(Vector3(0, 1.6f, 0), Vector3(kLaneWidth + 0.04f, 0.35f, length), look.trainStripe);
    // Windows stop short of 1 before the far end, so the last one, 0.9 to each side of its centre,
    // cannot stick out. A length of 20 gives six a side, at -8, -5, -2, 1, 4 and 7.
    for (float z = -length / 2 + 2; z < length / 2 - 1; z += 3)
        for (float x : {-kLaneWidth / 2 - 0.02f, kLaneWidth / 2 + 0.02f})
            kit.Box(Vector3(x, 3.0f, z), Vector3(0.05f, 1.1f, 1.8f), Color(0.2f, 0.3f, 0.4f));
    kit.Box(Vector3(0, 3.0f, -length / 2 - 0.02f), Vector3(3.0f, 1.3f, 0.05f),
            Color(0.2f, 0.3f, 0.4f));
    for (float z = -length / 2 + 2; z < length / 2; z += 6)
        kit.Box(Vector3(0, 0.3f, z), Vector3(kLaneWidth - 0.6f, 0.6f, 1.2f), kMetal);
    if (lights)
        for (float x : {-1.4f, 1.4f})
            kit.Box(Vector3(x, 1.0f, -length / 2 - 0.03f), Vector3(0.5f, 0.4f, 0.05f),
                    Color(1, 1, 0.85f));
}

// Common part of the standing, ramp and moving trains, with zStart as the near end. The controller
// comes back unfinished: the caller still has to run StandIn and, for a moving train, set speed,
// horn and lights.
game::BarrierController* Train(SegmentParts& parts, const Piece& piece, float zStart, float length,
                               bool moving) {
    auto* barrier = MakeBarrier(parts, moving ? "TrainMoving" : "Train", piece.lane,
                                zStart + length / 2, length);
    GameObject& o = barrier->gameObject();
    MeshKit kit;
    TrainBody(kit, *parts.look, length, moving);
    if (moving && aid::On())
        aid::MovingTrain(kit, length, kLaneWidth);
    AddRenderer(o, kit.Build(), WorldMaterial(), false);
    AddBox(o, Vector3(0, 0.2f + kTrainHeight / 2, 0), Vector3(kLaneWidth, kTrainHeight, length),
           "TKW-Barrier");
    auto* info = MarkObstacle(o, o, TypeBarrier::normal, TypeFalling::front);
    info->supportSkis = true;
    // The roof is walkable ground for the resume point and for landing.
    info->neverDestroy = !moving;
    return barrier;
}

void TrainStanding(SegmentParts& parts, const Piece& piece) {
    auto* barrier = Train(parts, piece, piece.z, piece.length, false);
    StandIn(parts, *barrier, piece);
}

void TrainRamp(SegmentParts& parts, const Piece& piece) {
    // The piece's length covers both parts, so it has to exceed kRampLength: 30 gives a ramp of 10
    // and a train of 20 whose near end is at piece.z + 10.
    const float trainLength = piece.length - kRampLength;
    auto* barrier = Train(parts, piece, piece.z + kRampLength, trainLength, false);
    GameObject& o = barrier->gameObject();
    // The ramp hangs off the train's near end, so it shows and hides with it.
    GameObject* ramp = AddChild(o, "Ramp", Vector3(0, 0, -trainLength / 2 - kRampLength / 2));
    MeshKit kit;
    kit.Wedge(Vector3(0, (kTrainHeight + 0.2f) / 2, 0),
              Vector3(kLaneWidth, kTrainHeight + 0.2f, kRampLength),
              Shade(parts.look->barrier, -0.3f));
    if (aid::On())
        aid::Ramp(kit, kLaneWidth, kTrainHeight + 0.2f, kRampLength);
    AddRenderer(*ramp, kit.Build(), WorldMaterial(), false);
    // The slope is an object of its own because its collider has to be tilted, and because AddBox
    // sets the layer of the whole object: this one is TKW-Terrain, the train TKW-Barrier.
    GameObject* slope = AddChild(*ramp, "Slope", Vector3(0, (kTrainHeight + 0.2f) / 2, 0));
    // The factor turns radians into degrees: a rise of 4.6 over 10 is about 24.7. The angle is
    // negated below so that the far end (+z) goes up.
    const float angle = std::atan2(kTrainHeight + 0.2f, kRampLength) * 57.2957795f;
    slope->transform().SetLocalEulerAngles(Vector3(-angle, 0, 0));
    const float slopeLength = std::hypot(kRampLength, kTrainHeight + 0.2f);
    // Lowering the box by half its thickness puts its upper face on the wedge's surface. Its
    // length is the hypotenuse, about 11.0; the run of 10 alone would leave the ends uncovered.
    AddBox(*slope, Vector3(0, -0.2f, 0), Vector3(kLaneWidth, 0.4f, slopeLength), "TKW-Terrain");
    // Train stored the length of the carriage alone; here the ramp has to count too.
    barrier->lengthBarrier = piece.length;
    // The origin is the middle of the carriage, because mesh, collider and ramp are placed from
    // there: for z = 0 and length 30 it is 20, not the piece's middle at 15.
    barrier->transform().SetLocalPosition(
        Vector3(LaneX(piece.lane), 0, LocalZ(parts, piece.z + kRampLength + trainLength / 2)));
    StandIn(parts, *barrier, piece);
}

void TrainMoving(SegmentParts& parts, const Piece& piece) {
    auto* barrier = Train(parts, piece, piece.z, piece.length, true);
    barrier->speedMove = -0.25f;
    barrier->audioHorn = TrackSound("TrainHorn");
    barrier->distancePlay = 90;
    // These lamps are a separate object, so they can be handled apart from the body, while the
    // head lamps from TrainBody are merged into the carriage mesh. Their underside at 4.7 clears
    // the roof, which ends at 4.65.
    GameObject* lights =
        AddChild(barrier->gameObject(), "Lights", Vector3(0, 4.9f, -piece.length / 2 + 0.5f));
    MeshKit kit;
    for (float x : {-1.2f, 1.2f})
        kit.Box(Vector3(x, 0, 0), Vector3(0.6f, 0.4f, 0.4f), Color(1, 0.25f, 0.1f));
    AddRenderer(*lights, kit.Build(), GlowMaterial(Color(1, 1, 1)), false);
    barrier->listLights = lights;
    StandIn(parts, *barrier, piece);
}

void Cones(SegmentParts& parts, const Piece& piece) {
    auto* barrier = MakeBarrier(parts, "Cones", piece.lane, piece.z, 1);
    GameObject& o = barrier->gameObject();
    MeshKit kit;
    for (float x : {-1.4f, 0.0f, 1.4f}) {
        // The y given is the base of each part, so foot and cone meet at 0.15. The white band is
        // 0.02 larger in radius, or it would be hidden inside the cone.
        kit.Cylinder(Vector3(x, 0, 0), 0.45f, 0.15f, 8, Color(0.15f, 0.15f, 0.15f));
        kit.Cylinder(Vector3(x, 0.15f, 0), 0.3f, 0.8f, 8, Color(1, 0.45f, 0.05f));
        kit.Cylinder(Vector3(x, 0.5f, 0), 0.32f, 0.15f, 8, Color(1, 1, 1));
    }
    AddRenderer(o, kit.Build(), WorldMaterial(), false);
    AddBox(o, Vector3(0, 0.5f, 0), Vector3(kLaneWidth - 0.4f, 1.0f, 1.0f), "TKW-Barrier");
    MarkObstacle(o, o, TypeBarrier::slowSpeed, TypeFalling::back);
}

// Every kind turns up in every scene: each layout takes the next kinds along a ring that starts
// at a different place in each scene.
game::TypeItems ItemKindFor(SegmentParts& parts) {
    static const game::TypeItems kinds[] = {
        game::TypeItems::magnet,     game::TypeItems::sneaker,      game::TypeItems::jetpack,
        game::TypeItems::xpoint,     game::TypeItems::hoverbike,    game::TypeItems::trampoline,
        game::TypeItems::hoverboard, game::TypeItems::headStart,    game::TypeItems::scoreBooster,
        game::TypeItems::mysteryBox, game::TypeItems::key};
    constexpr int kKinds = static_cast<int>(std::size(kinds));
    const std::string& code = parts.info->codeTerrain;
    // atoi yields 0 when no digits follow the first letter, so such a code counts as layout 0.
    // codeTerrain has to be filled in before items are built.
    const int layout = code.size() > 1 ? std::atoi(code.c_str() + 1) : 0;
    const int scene = code.empty() ? 0 : (code[0] == 'H' ? 1 : (code[0] == 'N' ? 2 : 0));
    return kinds[(layout + 4 * scene + 7 * parts.itemCount++) % kKinds];
}

GameObject* PlaceSpot(SegmentParts& parts, const Piece& piece, game::TypeItems kind, float y) {
    GameObject* spot =
        ItemSpot(*parts.root, Vector3(LaneX(piece.lane), y, LocalZ(parts, piece.z)), kind, false);
    // Relies on ItemSpot having added the ItemInformation, as the result is used without a check.
    spot->GetComponent<game::ItemInformation>()->percentShow = piece.percentShow;
    parts.info->listObjectChilds.emplace_back(spot);
    return spot;
}

void Item(SegmentParts& parts, const Piece& piece) {
    const game::TypeItems kind = ItemKindFor(parts);
    // The trampoline's pad lies on the ground; the others float at chest height.
    PlaceSpot(parts, piece, kind, kind == game::TypeItems::trampoline ? 0.2f : 1.4f);
}

void Balloon(SegmentParts& parts, const Piece& piece) {
    PlaceSpot(parts, piece, game::TypeItems::balloon, 0);
}

// A golden ramp with glowing rails: running onto it lifts the hero up to the bonus road.
void BonusRoadEntry(SegmentParts& parts, const Piece& piece) {
    // PickupMesh has no model for roadBonus, so the ramp is built here. The child's -0.8 cancels
    // the height of the spot and sets the ramp on the ground.
    GameObject* spot = PlaceSpot(parts, piece, game::TypeItems::roadBonus, 0.8f);
    GameObject* model = AddChild(*spot, "Ramp", Vector3(0, -0.8f, 0));
    MeshKit kit;
    kit.Wedge(Vector3(0, 0.35f, 0), Vector3(3.2f, 0.7f, 3), Color(1, 0.8f, 0.2f));
    for (float x : {-1.7f, 1.7f})
        kit.Box(Vector3(x, 1.2f, 0), Vector3(0.2f, 2.4f, 0.2f), Color(1, 0.95f, 0.6f));
    kit.Box(Vector3(0, 2.5f, 0), Vector3(3.6f, 0.25f, 0.25f), Color(1, 0.95f, 0.6f));
    AddRenderer(*model, kit.Build(), GlowMaterial(Color(1, 1, 1)), false);
}

// An arch over the three lanes with a sign high above it, which the camera turns to.
void Gate(SegmentParts& parts, const Piece& piece) {
    GameObject* gate = AddChild(*parts.root, "Gate", Vector3(0, 0, LocalZ(parts, piece.z)));
    // Being a trigger, it lets the hero pass. Its width of 16 takes in all three lanes, and
    // piece.lane plays no part.
    AddBox(*gate, Vector3(0, 3, 0), Vector3(16, 6, 1), "Default", true);
    auto* info = gate->AddComponent<game::ItemInformation>();
    info->typeItem = game::TypeItems::nextGate;
    MeshKit kit;
    const Color post = Shade(parts.look->barrier, -0.1f);
    for (float x : {-8.2f, 8.2f})
        kit.Box(Vector3(x, 5, 0), Vector3(0.8f, 10, 0.8f), post);
    kit.Box(Vector3(0, 10.4f, 0), Vector3(17.4f, 1, 1), post);
    kit.Box(Vector3(0, 12.2f, 0), Vector3(8, 2.6f, 0.4f), parts.look->barrierStripe);
    AddRenderer(*gate, kit.Build(), WorldMaterial(), false);
    // Shares the height 12.2 with the sign above; the two have to change together.
    info->pointFllow = AddChild(*gate, "PointFollow", Vector3(0, 12.2f, 0));
    parts.info->listObjectChilds.emplace_back(gate);
}

// Marks where the roof starts and ends: no hoverbike between them.
void TunnelMarker(GameObject& tunnel, float z, game::TypeItems kind) {
    GameObject* marker = AddChild(tunnel, kind == game::TypeItems::startTunner ? "TunnelStart"
                                                                             : "TunnelEnd",
                                  Vector3(0, 0, z));
    AddBox(*marker, Vector3(0, 5, 0), Vector3(16, 10, 1), "Default", true);
    marker->AddComponent<game::ItemInformation>()->typeItem = kind;
}

void Tunnel(SegmentParts& parts, const Piece& piece) {
    // The origin is the tunnel's middle, so the markers at plus and minus half the length fall on
    // its two ends.
    GameObject* tunnel =
        AddChild(*parts.fixed, "Tunnel", Vector3(0, 0, LocalZ(parts, piece.z + piece.length / 2)));
    const TrackLook& look = *parts.look;
    MeshKit kit;
    // front() needs at least one colour in look.buildings.
    const Color wall = Shade(look.buildings.front(), -0.35f);
    for (float x : {-9.5f, 9.5f})
        kit.Box(Vector3(x, 5, 0), Vector3(1.5f, 10, piece.length), wall);
    kit.Box(Vector3(0, 10.5f, 0), Vector3(20.5f, 1.2f, piece.length), wall);
    kit.Box(Vector3(0, 9.2f, -piece.length / 2 + 0.5f), Vector3(18, 1.4f, 1), look.barrier);
    // The light strips reach from 9.8 to 9.9, right under the roof's lower face. A length of 24
    // gives three, at -8, 0 and 8.
    for (float z = -piece.length / 2 + 4; z < piece.length / 2; z += 8)
        kit.Box(Vector3(0, 9.85f, z), Vector3(6, 0.1f, 0.6f), Color(1, 0.95f, 0.75f));
    AddRenderer(*tunnel, kit.Build(), WorldMaterial(), true);
    TunnelMarker(*tunnel, -piece.length / 2, game::TypeItems::startTunner);
    TunnelMarker(*tunnel, piece.length / 2, game::TypeItems::endTunner);
    // Roof and walls each get an object of their own because their BarrierInformation flags
    // differ. The objects sit at the tunnel's origin, and the offset is in the collider.
    GameObject* roof = AddChild(*tunnel, "Roof", Vector3(0));
    AddBox(*roof, Vector3(0, 10.5f, 0), Vector3(20.5f, 1.2f, piece.length), "TKW-Barrier");
    auto* info = roof->AddComponent<game::BarrierInformation>();
    info->neverDestroy = true;
    info->typeBarrier = TypeBarrier::neverFall;
    for (int side : {-1, 1}) {
        GameObject* wallObject = AddChild(*tunnel, side < 0 ? "WallLeft" : "WallRight", Vector3(0));
        AddBox(*wallObject, Vector3(side * 9.5f, 5, 0), Vector3(1.5f, 10, piece.length),
               "TKW-Barrier");
        auto* wallInfo = wallObject->AddComponent<game::BarrierInformation>();
        wallInfo->neverDestroy = true;
        wallInfo->supportSkis = true;
        wallInfo->isWallLeft = side < 0;
        wallInfo->isWallRight = side > 0;
    }
}

void Signal(SegmentParts& parts, const Piece& piece) {
    // Lane 0 goes to the right along with the positive lanes. 7.6 lies beyond the pieces in the
    // outer lanes, which end at 7.1.
    const float x = piece.lane < 0 ? -7.6f : 7.6f;
    GameObject* post = AddChild(*parts.fixed, "Signal", Vector3(x, 0, LocalZ(parts, piece.z)));
    MeshKit kit;
    kit.Cylinder(Vector3(0), 0.18f, 5.2f, 6, kMetal);
    kit.Box(Vector3(0, 5.6f, 0), Vector3(0.9f, 1.6f, 0.6f), Color(0.12f, 0.12f, 0.12f));
    AddRenderer(*post, kit.Build(), WorldMaterial(), true);
    // The lamp is kept out of the static post because it has several materials to show. It starts
    // with the very material the component holds as lightRed.
    GameObject* lamp = AddChild(*post, "Lamp", Vector3(0, 5.6f, -0.32f));
    MeshKit lampKit;
    lampKit.Box(Vector3(0), Vector3(0.55f, 0.55f, 0.1f), Color(1, 1, 1));
    auto red = GlowMaterial(Color(1, 0.15f, 0.1f));
    AddRenderer(*lamp, lampKit.Build(), red, false);
    auto* light = lamp->AddComponent<game::ChangeLightFence>();
    light->lightRed = red;
    light->lightGreen = GlowMaterial(Color(0.2f, 1, 0.35f));
    light->lightYellow = GlowMaterial(Color(1, 0.85f, 0.1f));
}

}  // namespace

float LaneX(int lane) {
    return static_cast<float>(lane) * 5.0f;
}

void BuildPiece(SegmentParts& parts, const Piece& piece) {
    // There is no default case, so a kind not listed builds nothing.
    switch (piece.kind) {
        case PieceKind::lowBarrier:
            LowBarrier(parts, piece);
            break;
        case PieceKind::highBarrier:
            HighBarrier(parts, piece);
            break;
        case PieceKind::block:
            Block(parts, piece);
            break;
        case PieceKind::train:
            TrainStanding(parts, piece);
            break;
        case PieceKind::trainRamp:
            TrainRamp(parts, piece);
            break;
        case PieceKind::trainMoving:
            TrainMoving(parts, piece);
            break;
        case PieceKind::cones:
            Cones(parts, piece);
            break;
        case PieceKind::coins:
            CoinRow(parts, *parts.coinDisplays, piece.lane, piece.z, piece.length, 1.2f, 0,
                    game::TypeItems::missions);
            break;
        case PieceKind::coinsHigh:
            // The arc lifts the middle of the row to 1.2 + 3.5 = 4.7, while its ends stay at 1.2.
            CoinRow(parts, *parts.coinDisplays, piece.lane, piece.z, piece.length, 1.2f, 3.5f,
                    game::TypeItems::challenge);
            break;
        case PieceKind::coinsRoof:
            // 5.8 is 1.2 above the train collider's top at 4.6, the same clearance as for coins on
            // the ground.
            CoinRow(parts, *parts.coinDisplays, piece.lane, piece.z, piece.length,
                    kTrainHeight + 1.4f, 0, game::TypeItems::challenge);
            break;
        case PieceKind::item:
            Item(parts, piece);
            break;
        case PieceKind::tunnel:
            Tunnel(parts, piece);
            break;
        case PieceKind::signal:
            Signal(parts, piece);
            break;
        case PieceKind::balloon:
            Balloon(parts, piece);
            break;
        case PieceKind::bonusRoad:
            BonusRoadEntry(parts, piece);
            break;
        case PieceKind::gate:
            Gate(parts, piece);
            break;
    }
}

}  // namespace content
