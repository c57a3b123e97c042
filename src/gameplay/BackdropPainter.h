#pragma once
// Paints one world's backdrop into a draw list for a camera view: sky, sun, stars, aurora,
// grid, silhouette layers with their details, and weather. Everything is a pure function of
// the world's look, the view and the time, so a picture is repeatable.
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "gameplay/WorldPalette.h"

namespace gameplay {

class BackdropPainter {
public:
    // Draw orders (the arena starts at 0): the sky lowest, weather just behind the arena.
    static constexpr int kSkyOrder = -100;
    static constexpr int kLayerOrder = -90;
    static constexpr int kWeatherOrder = -60;

    BackdropPainter(const WorldLook& look, engine::Rect view, float time) : look_(look), view_(view), time_(time) {}
    void Paint(engine::DrawList& list) const;

private:
    // x (and y) of a layer point in the world for the layer's own coordinate u.
    float CameraShiftX(const BackdropLayer& l) const { return view_.center().x * (1 - l.parallax); }
    float CameraShiftY(const BackdropLayer& l) const { return view_.center().y * (1 - l.parallax) * 0.8f; }

    void Sky(engine::DrawList& list) const;
    void Sun(engine::DrawList& list) const;
    void Stars(engine::DrawList& list) const;
    void Aurora(engine::DrawList& list) const;
    void Grid(engine::DrawList& list) const;
    void Layer(engine::DrawList& list, const BackdropLayer& l) const;
    void Ridge(engine::DrawList& list, const BackdropLayer& l) const;
    void Buildings(engine::DrawList& list, const BackdropLayer& l, bool towers) const;
    void Trees(engine::DrawList& list, const BackdropLayer& l) const;
    void Palms(engine::DrawList& list, const BackdropLayer& l) const;
    void Trunks(engine::DrawList& list, const BackdropLayer& l) const;
    void Volcano(engine::DrawList& list, const BackdropLayer& l) const;
    void SeaGlints(engine::DrawList& list, const BackdropLayer& l) const;
    void Weather(engine::DrawList& list) const;
    // The layer's height above its foot at u.
    float Height(const BackdropLayer& l, float u) const;

    const WorldLook& look_;
    engine::Rect view_;
    float time_;
};

}  // namespace gameplay
