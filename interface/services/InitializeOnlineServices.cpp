/*
 * Asks the current game service, if there is one, to start with the configured environment name
 * and raises OnlineServicesActivatedEvent only on success.
 */
#include "interface/services/InitializeOnlineServices.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/services/GameService.h"

void InitializeOnlineServices::Start() {
    engine::GameService* service = engine::GameService::Current();
    if (!service) return;
    // The callback holds a Ref rather than a bare this and tests it before touching the event.
    engine::Ref<InitializeOnlineServices> self(this);
    service->StartOnlineServices(environment, [self](bool started) {
        if (started && self) self->OnlineServicesActivatedEvent.Invoke();
    });
}

void InitializeOnlineServices::Reflect(engine::TypeRegistry& registry) {
    using Self = InitializeOnlineServices;
    registry.Add<InitializeOnlineServices, engine::Behaviour>("InitializeOnlineServices")
        .Field("environment", &Self::environment)
        .Field("OnlineServicesActivatedEvent", &Self::OnlineServicesActivatedEvent);
}
