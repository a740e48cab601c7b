#pragma once
#include <functional>
#include <string>

namespace korvel {

class DatabaseManager;
class GameManager;
class IHttpClient;
class ImageLibrary;
class Random;
class SettingsStore;
class TaskScheduler;
class Tweener;

// What every card widget draws with: the catalogues and the stored faces, the settings (decoy
// mode), whether the day's values arrived, the pictures, the frame loop's tasks and tweens,
// the face server and the cheer of a big walkout. Made once by the composition root (or a
// test) and shared by every card; it must outlive them.
struct PlayerControllerContext {
    DatabaseManager& Database;
    SettingsStore& Settings;
    const GameManager& Game;
    ImageLibrary& Images;
    TaskScheduler& Tasks;
    Tweener& Tweens;
    IHttpClient& Http;
    // The face server's base address with its scheme ("http://127.0.0.1:8023/faces/"); a face
    // id is appended to it. "none" (or empty) means there is no face server.
    std::string FaceServer;
    // The unseeded generator: which attributes the guess-the-card game hides.
    Random& Unseeded;
    // Plays the crowd's cheer when sounds are on (SoundManager::PlayCheerSound).
    std::function<void()> PlayCheerSound;
};

}
