/*
 * Gives the image a material of its own with a changed stencil comparison, and registers two types
 * by name alone.
 */
#include "interface/hud/CircleMaskUI.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

CircleMaskUI::CircleMaskUI() : engine::Image(true) {}
// Defined here because destroying the unique_ptr needs the complete Material type, which the
// header only forward declares.
CircleMaskUI::~CircleMaskUI() = default;

engine::Material* CircleMaskUI::materialForRendering() {
    if (!_maskMaterial) {
        _maskMaterial = std::make_unique<engine::Material>();
        _maskMaterial->SetInt("_StencilComp", kStencilNotEqual);
    }
    return _maskMaterial.get();
}

void CircleMaskUI::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CircleMaskUI, engine::Image>("CircleMaskUI");
}

void EnemyCodexDetailsScreen::Reflect(engine::TypeRegistry& registry) {
    registry.Add<EnemyCodexDetailsScreen, engine::Behaviour>("EnemyCodexDetailsScreen");
}
