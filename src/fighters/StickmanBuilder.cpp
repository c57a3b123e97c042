/*
 * Turns a fighter template into a working fighter in the scene. Each limb definition becomes an
 * object with a body, a collider, a hit part and a sprite, and hinges then tie the limbs into a
 * ragdoll. The later steps look limbs up by name and hand their transforms, bodies and joints to
 * the fighter, its movement, its animation and its guard, then add outfits, bars, markers and
 * sounds. A template entry whose limb can't be found is skipped, so the matching pointer keeps its
 * default or becomes null. The root stays inactive until the last step, so the fighter is switched
 * on with its references in place.
 */
#include "fighters/StickmanBuilder.h"

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Tween.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "fighters/AimTarget.h"
#include "fighters/FighterLayers.h"
#include "fighters/PartAnimation.h"
#include "fighters/PartAnimationController.h"
#include "fighters/SpiderWebShooter.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanGrabber.h"
#include "fighters/StickmanGuard.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/StickmanSprite.h"

namespace fighters {
using namespace engine;

namespace {

// What was made for one limb definition, kept so that later steps can wire it by name. The
// pointers own nothing, and joint stays null for a limb that gets no hinge.
struct Limb {
    const LimbDef* def = nullptr;
    GameObject* obj = nullptr;
    Transform* start = nullptr;
    Transform* end = nullptr;
    Rigidbody* body = nullptr;
    StickmanPart* part = nullptr;
    HingeJoint* joint = nullptr;
};

// Holds the state of a single build. Build adds components to the one root made in the
// constructor, so an Assembly is meant for one call.
class Assembly {
public:
    // The scale goes on the root alone: limbs, outfits and bars are placed below it in template
    // units and take their size from it.
    Assembly(const FighterTemplate& def, Vector3 position, float scale, Transform* parent) : def_(def) {
        root_ = GameObject::CreateInactive(def.name, parent);
        root_->transform()->SetPosition(position);
        root_->transform()->localScale = {scale, scale, scale};
    }

    // The order of steps matters. All limbs exist before the first joint, so a limb may name a
    // parent that comes later in the template. Joints come before WireMovement and WireGuard,
    // which store them, and WireBody comes before WireDrives, which looks for the holder component
    // that WireBody adds.
    Stickman* Build() {
        stickman_ = root_->AddComponent<Stickman>();
        movement_ = root_->AddComponent<StickmanMovement>();
        anima_ = root_->AddComponent<PartAnimationController>();
        stickman_->movement = movement_;
        movement_->stickman = stickman_;
        movement_->anima = anima_;
        anima_->movement = movement_;

        for (const LimbDef& l : def_.limbs) MakeLimb(l);
        for (const LimbDef& l : def_.limbs) MakeJoint(l);
        WireBody();
        WireDrives();
        WireMovement();
        WireGuard();
        MakeLook();
        MakeSounds();
        root_->SetActive(true);
        return stickman_;
    }

private:
    // Returns null for an unknown name. The pointer leads into the map itself, so a change such as
    // setting the joint is seen by later steps, and it stays valid while further limbs are
    // inserted.
    Limb* Find(const std::string& name) {
        auto it = limbs_.find(name);
        return it == limbs_.end() ? nullptr : &it->second;
    }
    // Goes through two lookups: the template maps a field name to a limb name, and Find maps that
    // to the limb. Several fields may lead to the same limb.
    Limb* Wired(const std::string& field) { return Find(def_.Wired(field)); }

    // The limb's origin is its from point, and shapes and collider are laid out relative to that.
    // With from (0, 1) and to (0, 3) the object sits at (0, 1), its tip is (0, 2) and the
    // collider's centre is (0, 1) in limb space. Limbs are direct children of the root, not of
    // their parent limb; what connects them is the hinge from MakeJoint.
    void MakeLimb(const LimbDef& l) {
        Limb limb;
        limb.def = &l;
        GameObject* o = GameObject::Create(l.name, root_->transform());
        o->tag = def_.limbTag;
        // A layer name that gives a negative index falls back to layer 0.
        o->layer = std::max(0, Layers::NameToLayer(def_.limbLayer));
        o->transform()->localPosition = {l.from.x, l.from.y, 0};
        Vector2 tip = l.to - l.from;
        limb.obj = o;
        // Start and End mark the limb's two ends and move with it. The drives take their direction
        // from them, and held items, web shooters and hand decorations use End as their place.
        limb.start = GameObject::Create("Start", o->transform())->transform();
        limb.end = GameObject::Create("End", o->transform())->transform();
        limb.end->localPosition = {tip.x, tip.y, 0};

        limb.body = o->AddComponent<Rigidbody>();
        limb.body->SetMass(l.mass);
        Collider* col = nullptr;
        if (l.circle) {
            auto* c = o->AddComponent<CircleCollider>();
            c->center = {tip.x * 0.5f, tip.y * 0.5f, 0};
            c->radius = l.radius;
            col = c;
        } else {
            auto* c = o->AddComponent<CapsuleCollider>();
            c->center = {tip.x * 0.5f, tip.y * 0.5f, 0};
            c->radius = l.radius;
            // The height includes both round caps. A limb of length 2 with radius 0.5 gets 2 + 2 *
            // 0.5 = 3, so the caps reach 0.5 past each end and overlap the neighbouring limb at
            // the joint.
            c->height = l.length() + 2 * l.radius;
            c->direction = 1;
            col = c;
        }
        col->friction = l.friction;

        limb.part = o->AddComponent<StickmanPart>();
        limb.part->partCollider = col;
        limb.part->rBody = limb.body;
        limb.part->canHit = l.canHit;
        limb.part->canGetHit = l.canGetHit;

        // One sprite per limb: the dark outline under the tinted fill.
        auto* sprite = o->AddComponent<StickmanSprite>();
        // One below the limb's own order, because the fill adds an order of 1 within the sprite.
        sprite->sortingOrder = l.order - 1;
        SpriteShape outline, fill;
        if (l.circle) {
            outline.kind = fill.kind = SpriteShape::Kind::Circle;
            outline.points = fill.points = {tip * 0.5f};
        } else {
            outline.kind = fill.kind = SpriteShape::Kind::Capsule;
            outline.points = fill.points = {{0, 0}, tip};
        }
        // The outline is the same shape with a larger radius, so a rim of outlineWidth shows all
        // round: a radius of 0.3 and a width of 0.05 give 0.35 under a fill of 0.3.
        outline.radius = l.radius + def_.outlineWidth;
        outline.color = def_.outlineColor;
        fill.radius = l.radius;
        fill.tinted = true;
        fill.order = 1;
        sprite->shapes = {outline, fill};
        sprite->color = def_.bodyColor;
        limb.part->sprRend.push_back(sprite);
        // The map takes a copy, so fields of the local limb have to be set before this point. Limb
        // names must be unique: a repeated name would replace the earlier entry here while order_
        // listed the name twice.
        limbs_[l.name] = limb;
        order_.push_back(l.name);
    }

    // The hinge sits on the child and connects to the parent's body. A limb without a parent, or
    // whose parent name is unknown, gets none, and code that asks for its joint receives null.
    void MakeJoint(const LimbDef& l) {
        if (l.parent.empty()) return;
        Limb* self = Find(l.name);
        Limb* parent = Find(l.parent);
        if (!self || !parent) return;
        auto* j = self->obj->AddComponent<HingeJoint>();
        j->connectedBody = parent->body;
        // The zero anchor is the limb's own origin, so the limb pivots about its from point. The z
        // axis keeps the turning in the plane of the game.
        j->anchor = Vector3::zero();
        j->axis = {0, 0, 1};
        if (l.joint.present) {
            // Limits of 0 and 0 mean a free hinge, not a locked one. A range such as -120 to 0
            // switches the limits on because one of the two differs from zero.
            j->useLimits = l.joint.min != 0 || l.joint.max != 0;
            j->limits = JointLimits{l.joint.min, l.joint.max};
            // Either value is enough, so a joint with a damper of 5 and no spring still has its
            // motion damped.
            j->useSpring = l.joint.spring > 0 || l.joint.damper > 0;
            j->spring = JointSpring{l.joint.spring, l.joint.damper, l.joint.target};
        }
        self->joint = j;
    }

    void WireBody() {
        // Goes through order_ and not the map, so the parts are listed in template order instead
        // of sorted by name.
        for (const std::string& n : order_) stickman_->listStickmanPart.push_back(limbs_[n].part);
        if (Limb* l = Wired("torso")) stickman_->torso = l->obj->transform();
        if (Limb* l = Wired("head")) stickman_->head = l->obj->transform();
        if (Limb* l = Wired("hip")) stickman_->hip = l->obj->transform();
        // The end of the limb is taken, not its origin, so for a lower leg the ground is tested at
        // the foot and not at the knee.
        for (const std::string& n : def_.groundedParts)
            if (Limb* l = Find(n)) stickman_->groundedParts.push_back(l->end);
        // Each named layer adds its bits, so the fighter can stand on any layer in the list.
        for (const std::string& layer : def_.groundLayers) stickman_->groundLayerMask |= Layers::GetMask(layer);
        stickman_->maxHealth = def_.maxHealth;
        stickman_->unarmedAttackDamage = def_.unarmedAttackDamage;
        stickman_->startColor = def_.startColor;
        stickman_->deathBurst = def_.deathBurst;
        stickman_->hitColor = def_.hitColor;
        stickman_->handColor = def_.bodyColor;

        if (Limb* l = Wired("holder")) {
            auto* h = l->obj->AddComponent<StickmanHolder>();
            h->holdTransform = l->end;
            h->part = l->part;
            stickman_->Holder = h;
        }
        if (Limb* l = Wired("grabber")) {
            auto* g = l->obj->AddComponent<StickmanGrabber>();
            g->holdTransform = l->end;
            g->part = l->part;
            stickman_->Grabber = g;
        }
        // Puts each shooter on a small object of its own under the limb's end, so two shooters
        // wired to the same hand stay separate components. An unwired field gives null, which
        // leaves the fighter without that shooter.
        auto shooter = [this](const char* field) -> SpiderWebShooter* {
            Limb* l = Wired(field);
            if (!l) return nullptr;
            GameObject* o = GameObject::Create(field, l->end);
            auto* s = o->AddComponent<SpiderWebShooter>();
            s->endPos = l->end;
            s->stickman = stickman_;
            return s;
        };
        stickman_->spiderR = shooter("spiderR");
        stickman_->spiderL = shooter("spiderL");
        stickman_->ironmanR = shooter("ironmanR");
        stickman_->ironmanL = shooter("ironmanL");
    }

    // Adds the components that push limbs into their poses. Both helpers need an entry in the
    // template and an existing limb; if one is absent they return null, and the controller or
    // movement holds null for that drive.
    void WireDrives() {
        auto animator = [this](const char* key) -> PartAnimation* {
            auto it = def_.animators.find(key);
            if (it == def_.animators.end()) return nullptr;
            Limb* l = Find(it->second.limb);
            if (!l) return nullptr;
            auto* a = l->obj->AddComponent<PartAnimation>();
            a->rigid = l->body;
            a->startPosition = l->start;
            a->directionPosition = l->end;
            a->force = it->second.force;
            a->dampenAngularForce = it->second.dampen;
            return a;
        };
        anima_->hip = animator("hip");
        anima_->neck = animator("neck");
        anima_->rightleg = animator("rightleg");
        anima_->rightknee = animator("rightknee");
        anima_->leftleg = animator("leftleg");
        anima_->leftknee = animator("leftknee");

        auto aim = [this](const char* key) -> AimTarget* {
            auto it = def_.aims.find(key);
            if (it == def_.aims.end()) return nullptr;
            Limb* l = Find(it->second.limb);
            if (!l) return nullptr;
            auto* a = l->obj->AddComponent<AimTarget>();
            a->rigid = l->body;
            a->startPosition = l->start;
            a->endPosition = l->end;
            a->force = it->second.force;
            a->dampenAngularForce = it->second.dampen;
            // Null unless this limb is the one WireBody gave a holder, which is why WireBody has
            // to run first.
            a->holder = l->obj->GetComponent<StickmanHolder>();
            return a;
        };
        movement_->rightElbowAim = aim("rightElbowAim");
        movement_->leftElbowAim = aim("leftElbowAim");
        movement_->rightKneeAim = aim("rightKneeAim");
        movement_->leftKneeAim = aim("leftKneeAim");
        // The aimer is one of the two elbow aims made above, not a further component. Another name
        // in the template leaves the movement's aimer as it was.
        if (def_.aimer == "rightElbowAim") movement_->aimer = movement_->rightElbowAim;
        else if (def_.aimer == "leftElbowAim") movement_->aimer = movement_->leftElbowAim;
    }

    // Copies the template's forces and strike settings, then hands over bodies, joints and parts.
    // The field names passed as strings are the keys of the template's wiring, so renaming one
    // here means renaming it there too.
    void WireMovement() {
        StickmanMovement* m = movement_;
        m->moveForce = def_.moveForce;
        m->jumpForce = def_.jumpForce;
        m->attackForce = def_.attackForce;
        m->pushBackForce = def_.pushBackForce;
        m->legTurnDegreesPerSecond = def_.legTurnDegreesPerSecond;
        m->strike = def_.strike;
        if (Limb* l = Wired("stickmanHip")) m->stickmanHip = l->body;
        if (Limb* l = Wired("stickmanNeck")) m->stickmanNeck = l->body;
        if (Limb* l = Wired("stickmanHead")) m->stickmanHead = l->body;
        for (const std::string& n : order_) m->listRigs.push_back(limbs_[n].body);
        auto joint = [this](const char* field) -> HingeJoint* {
            Limb* l = Wired(field);
            // Null in two cases: the field has no limb, or the limb has no hinge, as with the one
            // the ragdoll starts from.
            return l ? l->joint : nullptr;
        };
        m->RightLeg = joint("RightLeg");
        m->RightKnee = joint("RightKnee");
        m->Leftleg = joint("Leftleg");
        m->LeftKnee = joint("LeftKnee");
        m->RightElbow = joint("RightElbow");
        m->LeftElbow = joint("LeftElbow");
        auto part = [this](const char* field) -> StickmanPart* {
            Limb* l = Wired(field);
            return l ? l->part : nullptr;
        };
        m->LeftHandPart = part("LeftHandPart");
        m->RightHandPart = part("RightHandPart");
        m->LeftKneePart = part("LeftKneePart");
        m->RightKneePart = part("RightKneePart");
        // The height keeper exists only when the template wires one; otherwise the movement's
        // maintainHeight is left untouched.
        if (Limb* l = Wired("heightKeeper")) {
            auto* k = l->obj->AddComponent<StickmanMaintainHeight>();
            k->rigidbody = l->body;
            k->desiredHeight = def_.desiredHeight;
            k->pullUpForce = def_.pullUpForce;
            k->leadTime = def_.leadTime;
            m->maintainHeight = k;
        }
    }

    // A template without guard angles gets no guard component. Limbs that are unknown or have no
    // joint are passed over, so each stored hold has a joint to act on.
    void WireGuard() {
        if (def_.guard.empty()) return;
        auto* g = root_->AddComponent<StickmanGuard>();
        g->movement = movement_;
        for (auto& [limb, angle] : def_.guard)
            if (Limb* l = Find(limb); l && l->joint) {
                g->holds.push_back({l->joint, angle});
                // Replaces the target MakeJoint took from the template, so the joint starts out at
                // its guard angle: a target of 0 with a guard angle of 90 becomes 90. Whether the
                // spring is on at all was settled in MakeJoint.
                l->joint->spring.targetPosition = angle;
            }
    }

    // The parent decides where the piece sits in the hierarchy, while the anchor is the limb it is
    // drawn against. This lets one outfit object hold pieces for several limbs. With no anchor, or
    // an unknown one, the piece is anchored to itself.
    StickmanSprite* Piece(Transform* parent, const std::string& name, const PieceDef& piece, Transform* mirror) {
        GameObject* o = GameObject::Create(name, parent);
        auto* s = o->AddComponent<StickmanSprite>();
        Limb* anchor = piece.anchor.empty() ? nullptr : Find(piece.anchor);
        s->anchor = anchor ? anchor->obj->transform() : o->transform();
        s->mirror = mirror;
        s->shapes = piece.shapes;
        s->sortingOrder = piece.order;
        return s;
    }

    // Makes one child per outfit in template order, so child i of the box is outfit i. Outfits
    // start hidden while the box stays active, so switching on a single child shows that outfit
    // with its pieces. An empty list still gives a box, never null.
    Transform* Outfits(Transform* parent, const char* name, const std::vector<OutfitDef>& outfits, Transform* mirror) {
        GameObject* box = GameObject::Create(name, parent);
        for (size_t i = 0; i < outfits.size(); ++i) {
            GameObject* o = GameObject::Create(std::string(name) + " " + std::to_string(i), box->transform());
            for (size_t p = 0; p < outfits[i].pieces.size(); ++p)
                Piece(o->transform(), "piece " + std::to_string(p), outfits[i].pieces[p], mirror);
            o->SetActive(false);
        }
        return box->transform();
    }

    // Each marker starts hidden at the same spot from the template, so two shown at once would
    // overlap.
    TextMesh* Marker(Transform* parent, const char* name, const std::string& text, Color color) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform()->localPosition = {def_.markers.at.x, def_.markers.at.y, 0};
        auto* t = o->AddComponent<TextMesh>();
        t->text = text;
        t->fontSize = def_.markers.size;
        t->color = color;
        t->bold = true;
        t->outlineColor = def_.outlineColor;
        t->outlineWidth = 0.08f;
        t->sortingOrder = def_.markers.order;
        o->SetActive(false);
        return t;
    }

    // Builds a background with a fill on top and returns the fill, the part that gets scaled to
    // show a value.
    ShapeRenderer* Bar(Transform* holder, float y, Color color, int order) {
        const BarsDef& b = def_.bars;
        float w = b.width, h = b.height;
        GameObject* back = GameObject::Create("back", holder);
        back->transform()->localPosition = {0, y, 0};
        auto* br = back->AddComponent<ShapeRenderer>();
        br->shape = ShapeRenderer::Shape::Rect;
        // The extra 0.12 leaves a border of 0.06 on each side of the fill.
        br->size = {w + 0.12f, h + 0.12f};
        br->cornerRadius = 0.08f;
        br->color = b.back;
        br->sortingOrder = order;
        // The fill grows from its left edge, so scaling x shortens it toward the left.
        GameObject* fill = GameObject::Create("fill", holder);
        // With a width of 2 the fill's origin is at x = -1 and its points run from 0 to 2, so it
        // covers -1 to 1. Scaled to 0.25 in x it covers -1 to -0.5, with the left edge in place.
        fill->transform()->localPosition = {-w * 0.5f, y, 0};
        auto* fr = fill->AddComponent<ShapeRenderer>();
        fr->shape = ShapeRenderer::Shape::Polygon;
        fr->points = {{0, -h * 0.5f}, {w, -h * 0.5f}, {w, h * 0.5f}, {0, h * 0.5f}};
        fr->color = color;
        fr->sortingOrder = order + 1;
        return fr;
    }

    // The outfit boxes have to come first, because the belt, the health tint and the hand
    // decorations take the costumepack box as their mirror and so flip together with the costume.
    // A fighter without a wired head carries its outfits on the root.
    void MakeLook() {
        Stickman* s = stickman_;
        Limb* head = Wired("head");
        Limb* hip = Wired("hip");
        Limb* torso = Wired("torso");
        Transform* headT = head ? head->obj->transform() : root_->transform();

        // The mirror is null here because the box to mirror by doesn't exist until Outfits
        // returns; the loop below fills it in.
        s->costumepack = Outfits(headT, "costumepack", def_.costumes, nullptr);
        s->costumehero = Outfits(headT, "costumehero", def_.heroes, nullptr);
        // Outfit pieces flip with their own container.
        for (Transform* box : {s->costumepack.get(), s->costumehero.get()})
            for (Transform* outfit : box->children())
                for (Transform* piece : outfit->children())
                    if (auto* sp = piece->gameObject()->GetComponent<StickmanSprite>()) sp->mirror = box;

        if (hip) {
            s->dai = Piece(hip->obj->transform(), "dai", def_.belt, s->costumepack.get());
            s->dai->gameObject()->SetActive(false);
        }
        // Unlike the belt, this piece is left visible. It starts in the body colour, so it blends
        // in until something tints it.
        if (torso) s->mau = Piece(torso->obj->transform(), "mau", def_.healthTint, s->costumepack.get());
        if (s->mau) s->mau->SetTint(def_.bodyColor);

        if (torso) {
            GameObject* shield = GameObject::Create("shield", torso->obj->transform());
            shield->transform()->localPosition = {def_.shieldAt.x, def_.shieldAt.y, 0};
            auto* sp = shield->AddComponent<StickmanSprite>();
            sp->shapes = def_.shield.shapes;
            sp->sortingOrder = def_.shield.order;
            s->shieldSpr = sp;
            shield->SetActive(false);
        }

        // Hangs a hidden sprite at the end of the wired limb, so it moves with the hand. The buff
        // effect and the first claw share the right hand but are separate objects and can be shown
        // independently.
        auto handDecoration = [this](const char* field, const char* name, const PieceDef& piece) -> GameObject* {
            Limb* l = Wired(field);
            if (!l) return nullptr;
            GameObject* o = GameObject::Create(name, l->end);
            auto* sp = o->AddComponent<StickmanSprite>();
            sp->shapes = piece.shapes;
            sp->sortingOrder = piece.order;
            sp->mirror = stickman_->costumepack;
            o->SetActive(false);
            return o;
        };
        s->x2Effect = handDecoration("RightHandPart", "x2Effect", def_.buff);
        s->claw1 = handDecoration("RightHandPart", "claw1", def_.claw);
        s->claw2 = handDecoration("LeftHandPart", "claw2", def_.claw);

        // Bars, markers and the player's arrow follow the hip without turning with it.
        GameObject* hp = GameObject::Create("hpStickParent", root_->transform());
        // The hip's from point can be copied as it is, because this object and the limbs are both
        // direct children of the root. Without a hip it stays at the root's origin.
        if (hip) hp->transform()->localPosition = {hip->def->from.x, hip->def->from.y, 0};
        s->hpStickParent = hp;
        GameObject* hpHolder = GameObject::Create("hp", hp->transform());
        s->hpStick = Bar(hpHolder->transform(), def_.bars.at.y, Color::green(), def_.bars.order);
        GameObject* skillHolder = GameObject::Create("skill", hp->transform());
        // Sits skillGap below the health bar: with the bars at 3 and a gap of 0.3 it is at 2.7. It
        // has a holder of its own so that it can be hidden without the health bar.
        s->sprCurrentSkill = Bar(skillHolder->transform(), def_.bars.at.y - def_.bars.skillGap, def_.bars.skillColor,
                                 def_.bars.order);
        skillHolder->SetActive(false);

        s->stickngu = Marker(hp->transform(), "stickngu", def_.markers.sleep, def_.markers.sleepColor)->gameObject();
        s->stickthuoc = Marker(hp->transform(), "stickthuoc", def_.markers.idle, def_.markers.idleColor)->gameObject();
        s->stickchamthan =
            Marker(hp->transform(), "stickchamthan", def_.markers.alert, def_.markers.alertColor)->gameObject();

        GameObject* label = GameObject::Create("x2Effect1", hp->transform());
        label->transform()->localPosition = {def_.buffLabelAt.x, def_.buffLabelAt.y, 0};
        auto* lt = label->AddComponent<TextMesh>();
        lt->text = def_.buffLabel;
        lt->fontSize = def_.buffLabelSize;
        lt->color = def_.buffLabelColor;
        lt->bold = true;
        lt->outlineColor = def_.outlineColor;
        lt->outlineWidth = 0.08f;
        lt->sortingOrder = def_.markers.order;
        label->SetActive(false);
        s->x2Effect1 = label;

        GameObject* shower = GameObject::Create("shower", hp->transform());
        shower->transform()->localPosition = {def_.showerAt.x, def_.showerAt.y, 0};
        auto* arrow = shower->AddComponent<StickmanSprite>();
        arrow->shapes = def_.shower.shapes;
        arrow->sortingOrder = def_.shower.order;
        arrow->color = Color::FromBytes(255, 214, 10);
        // The arrow drops from showerFrom to showerAt with a bounce, waits, then fades out. Both
        // tweens start disabled, so nothing moves until the drop is played, and the end of the
        // drop starts the fade. With a drop of 0.5 and a wait of 2 the arrow is gone after 0.5 + 2
        // + 0.4 = 2.9.
        auto* tween = shower->AddComponent<TweenPosition>();
        tween->from = {def_.showerFrom.x, def_.showerFrom.y, 0};
        tween->to = {def_.showerAt.x, def_.showerAt.y, 0};
        tween->duration = def_.showerTween;
        tween->method = Ease::BounceOut;
        tween->SetEnabled(false);
        auto* fade = shower->AddComponent<TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
        fade->delay = def_.showerHideAfter;
        fade->duration = 0.4f;
        fade->SetEnabled(false);
        // The callback keeps a Ref and not a bare pointer, so it can tell when the fade has been
        // destroyed and do nothing.
        Ref<TweenAlpha> fadeRef = fade;
        tween->onFinished.Add([fadeRef] {
            if (!fadeRef) return;
            // Rewinds first so that a repeated drop fades from full opacity again and doesn't
            // carry on from the faded end.
            fadeRef->ResetToBeginning();
            fadeRef->PlayForward();
        }, fade);
        shower->SetActive(false);
        s->shower = shower;
        s->tweener = tween;
    }

    // The three sources are made even when there is no audio device, so code that reaches for them
    // finds an object. Without a device, as in a headless run, the clips are not looked up and
    // keep their defaults.
    void MakeSounds() {
        Stickman* s = stickman_;
        s->HitSource = root_->AddComponent<AudioSource>();
        s->StepSource = root_->AddComponent<AudioSource>();
        s->AttackSource = root_->AddComponent<AudioSource>();
        if (!AudioDevice::Current()) return;
        auto clip = [this](const char* field) -> Stickman::ClipPtr {
            auto it = def_.clips.find(field);
            // A clip the template doesn't name becomes null.
            return it == def_.clips.end() ? nullptr : AudioSource::FindClip(it->second);
        };
        s->hitClip = clip("hitClip");
        s->deathClip = clip("deathClip");
        s->jumpClip = clip("jumpClip");
        s->zombieScreamClip = clip("zombieScreamClip");
        s->WolverineClip = clip("WolverineClip");
        s->IronmanClip = clip("IronmanClip");
        s->SpiderClip = clip("SpiderClip");
    }

    // A reference, not a copy, and each Limb also points into it, so the template must outlive the
    // build.
    const FighterTemplate& def_;
    GameObject* root_ = nullptr;
    Stickman* stickman_ = nullptr;
    StickmanMovement* movement_ = nullptr;
    PartAnimationController* anima_ = nullptr;
    std::map<std::string, Limb> limbs_;
    // Limb names in template order, which the sorted map loses.
    std::vector<std::string> order_;
};

}  // namespace

// The layers must be defined first, because the build looks them up by name for the limbs and the
// ground mask. The Assembly is a temporary that holds plain pointers, so its end destroys none of
// the objects it made.
Stickman* StickmanBuilder::Build(const FighterTemplate& def, Vector3 position, float scale, Transform* parent) {
    DefineFighterLayers();
    return Assembly(def, position, scale, parent).Build();
}

}  // namespace fighters
