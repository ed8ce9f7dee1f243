#include "engine/render/Light2D.h"

#include "engine/Runtime.h"
#include "engine/render/RenderModule.h"

namespace engine {

void Light2D::OnEnable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Register(*this);
}

void Light2D::OnDisable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Unregister(*this);
}

} // namespace engine
