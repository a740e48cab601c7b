#pragma once
#include <functional>

namespace korvel {

class DatabaseManager;
class FaceLibrary;
class GameManager;
class ImageLibrary;
class Random;
class SettingsStore;
class TaskScheduler;
class Tweener;

// What every card widget draws with: the catalogues, the settings (decoy mode), whether the
// day's values arrived, the pictures, the frame loop's tasks and tweens, the faces and the
// cheer of a big walkout. Made once by the composition root (or a
// test) and shared by every card; it must outlive them.
struct PlayerControllerContext {
    DatabaseManager& Database;
    SettingsStore& Settings;
    const GameManager& Game;
    ImageLibrary& Images;
    TaskScheduler& Tasks;
    Tweener& Tweens;
    FaceLibrary& Faces;
    // The unseeded generator: which attributes the guess-the-card game hides.
    Random& Unseeded;
    // Plays the crowd's cheer when sounds are on (SoundManager::PlayCheerSound).
    std::function<void()> PlayCheerSound;
};

}
