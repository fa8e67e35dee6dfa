#pragma once

class ComponentRegistry;
struct LaunchOptions;

/// Makes every component, task, local service and kind of content known to the running engine.
void RegisterGame(const LaunchOptions& options);

// One for each area of the game, in a file of its own so that none has to include everything.
void RegisterFoundation(ComponentRegistry& components);
void RegisterAudio(ComponentRegistry& components);
void RegisterSession(ComponentRegistry& components);
void RegisterSetPieces(ComponentRegistry& components);
void RegisterCharacters(ComponentRegistry& components);
void RegisterLevels(ComponentRegistry& components);
void RegisterNpc(ComponentRegistry& components);
void RegisterObjects(ComponentRegistry& components);
void RegisterInput(ComponentRegistry& components);
void RegisterUi(ComponentRegistry& components);
void RegisterHud(ComponentRegistry& components);
void RegisterMenus(ComponentRegistry& components);
void RegisterPresentation(ComponentRegistry& components);
void RegisterUtilities(ComponentRegistry& components);
void RegisterIntegrations(ComponentRegistry& components);
