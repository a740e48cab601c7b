/*
 * Drives the UI manager through a whole navigation world: views and their history, animations,
 * panels, the top menu, the back key and the advertising banner. Tests that navigate register
 * their views and panels, name the starting view and then call Start, after which ShowView,
 * ShowPanel and their counterparts move things about. Views write what happens to them into a
 * shared list of moments, so the order of hiding and showing can be compared. Timed effects
 * advance only through Wait, so checks placed before a Wait see the state an animation starts
 * from.
 */
#include "ui/NavigationWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel {
namespace {

using A = UIAnimator::Animation;

// A setup with nothing but a fade to zero on the way out, so showing the view stays immediate
// while hiding it takes the given seconds.
UIAnimator::Setup FadeOut(float seconds)
{
    UIAnimator::Setup setup;
    setup.AnimationOut = { A { AnimationVersions::Fade, 0.0f, seconds } };
    return setup;
}

// Four plain views: main, A, B, C; main is the starting view.
struct FourViews {
    // Start shows the main view and so records moments; they are cleared so that a test sees just
    // its own.
    explicit FourViews(NavigationWorld& world)
        : Main(world.UI.AddView<MainView>(moments)),
          First(world.UI.AddView<AView>(moments)),
          Second(world.UI.AddView<BView>(moments)),
          Third(world.UI.AddView<CView>(moments))
    {
        world.UI.SetStartingView(Main);
        world.Start();
        moments.clear();
    }
    // Declared ahead of the views because members are initialised in this order and each view is
    // handed this list.
    Moments moments;
    MainView& Main;
    AView& First;
    BView& Second;
    CView& Third;
};

TEST(UIManagerTest, HistoryRemembersOnlyWhatItIsTold)
{
    NavigationWorld world;
    FourViews views(world);
    UIManager& ui = world.UI;

    // The flag says whether the view being left is remembered: this call stores main, the next
    // stores A, and the third passes false and drops B.
    ui.ShowView<AView>(true);
    ui.ShowView<BView>(true);
    ui.ShowView<CView>(false);
    EXPECT_EQ(ui.History(), (std::vector<View*> { &views.Main, &views.First })) << "B was left without being remembered";
    // Going back takes the last entry off: the history shrinks from main, A to main, and then to
    // nothing.
    ui.ShowPreviousView();
    EXPECT_EQ(ui.CurrentView(), &views.First) << "back from C goes to A";
    ui.ShowPreviousView();
    EXPECT_EQ(ui.CurrentView(), &views.Main);
    EXPECT_TRUE(ui.History().empty()) << "going back remembers nothing";
    ui.ShowPreviousView();
    EXPECT_EQ(ui.CurrentView(), &views.Main) << "going back with an empty history does nothing";
    EXPECT_TRUE(views.Main.ActiveSelf());
    EXPECT_EQ(ui.CurrentViewName(), "MainView");
}

TEST(UIManagerTest, ResetHistoryKeepsTheMainViewAndTheCurrentOne)
{
    NavigationWorld world;
    FourViews views(world);
    UIManager& ui = world.UI;

    // With main on screen and nothing remembered, a reset must not add main as its own
    // predecessor.
    ui.ResetHistoryToMainView();
    EXPECT_TRUE(ui.History().empty());
    ui.ShowView<AView>(true);
    ui.ShowView<BView>(true);
    ui.ShowView<CView>(true);
    ASSERT_EQ(ui.History().size(), 3u);
    // Before this the history is main, A, B with C on screen. A and B are dropped and C stays
    // current, so one step back leads straight to main.
    ui.ResetHistoryToMainView();
    EXPECT_EQ(ui.History(), (std::vector<View*> { &views.Main }));
    EXPECT_EQ(ui.CurrentView(), &views.Third);
    ui.ShowPreviousView();
    EXPECT_EQ(ui.CurrentView(), &views.Main);
}

TEST(UIManagerTest, WithoutAnimationsASwitchHappensWithinTheCall)
{
    NavigationWorld world;
    FourViews views(world);
    LogCapture log;

    // No wait follows, since without animations both the hiding and the showing have finished when
    // the call returns.
    world.UI.ShowView<AView>(true);
    // The old view is hidden before the new one is shown; the first showing is marked once.
    EXPECT_EQ(views.moments, (Moments { "MainView hidden", "AView shown", "AView first" }));
    EXPECT_FALSE(views.Main.ActiveSelf());
    EXPECT_TRUE(views.First.TakesTouchesSelf());
    for (const char* line : { "MainView is hidding!", "MainView is hidden!", "AView is showing!", "AView is shown!" })
        EXPECT_TRUE(log.Contains(line)) << line;

    views.moments.clear();
    // Main gets no first mark here because its first showing was at Start, before the list was
    // cleared.
    world.UI.ShowPreviousView();
    world.UI.ShowView<AView>(true);
    EXPECT_EQ(views.moments, (Moments { "AView hidden", "MainView shown", "MainView hidden", "AView shown" }))
        << "the first showing is marked only once";
}

TEST(UIManagerTest, ShowViewHandsItsValuesToTheView)
{
    NavigationWorld world;
    Moments moments;
    auto& main = world.UI.AddView<MainView>(moments);
    auto& club = world.UI.AddView<ClubView>();
    world.UI.SetStartingView(main);
    world.Start();

    world.UI.ShowView<ClubView>(std::string("Club 7"), true);
    EXPECT_EQ(club.Club, "Club 7");
    EXPECT_EQ(world.UI.CurrentView(), &club);
    EXPECT_EQ(world.UI.History(), (std::vector<View*> { &main }));

    // Back to a view with its values, when it is of that kind; otherwise plainly.
    world.UI.ShowView<MainView>(true);
    world.UI.ShowPreviousView<ClubView>(std::string("Club 9"));
    EXPECT_EQ(world.UI.CurrentView(), &club);
    EXPECT_EQ(club.Club, "Club 9");
    LogCapture log;
    // Now main is the previous view and cannot take a club's value. The step back still happens,
    // and the mismatch is logged as an error.
    world.UI.ShowPreviousView<ClubView>(std::string("Club 10"));
    EXPECT_EQ(world.UI.CurrentView(), &main);
    EXPECT_TRUE(log.Contains("ERROR: the previous view MainView is shown without its values"));
}

TEST(UIManagerTest, AnOutAnimationHidesAfterTheNextViewIsShownAndKeepsItsBindings)
{
    NavigationWorld world;
    Moments moments;
    auto& main = world.UI.AddView<MainView>(moments, FadeOut(0.5f));
    auto& other = world.UI.AddView<AView>(moments);
    // Both views bind the same top menu button, which is what lets the late hiding of one disturb
    // the other. The list names View* because the two have different types.
    for (View* view : std::initializer_list<View*> { &main, &other })
        view->LeftButton = &world.UI.TopMenu().Left();
    main.BindsBack = other.BindsBack = true;
    world.UI.SetStartingView(main);
    world.Start();
    Button& back = world.UI.TopMenu().Left().GetButton();
    moments.clear();

    world.UI.ShowView<AView>(true);
    EXPECT_EQ(moments, (Moments { "AView shown", "AView first" })) << "the main view is still fading out";
    EXPECT_TRUE(main.ActiveSelf());
    // Both views are active at this moment, so a binding left over from main would answer this
    // click as well.
    back.Click();
    EXPECT_EQ(moments.back(), "AView back") << "only the current view answers its back button";
    EXPECT_EQ(std::count(moments.begin(), moments.end(), "MainView back"), 0);

    // Longer than the fade of 0.5 seconds, so main finishes hiding and clears its bindings after A
    // has made its own.
    world.Wait(0.6);
    EXPECT_EQ(moments.back(), "MainView hidden");
    EXPECT_FALSE(main.ActiveSelf());
    moments.clear();
    back.Click();
    EXPECT_EQ(moments, (Moments { "AView back" })) << "the old view's clearing left the new binding in place";
}

TEST(UIManagerTest, TheAnimatorPlaysFromItsRestingValues)
{
    NavigationWorld world;
    Moments moments;
    // The initial values are where the view rests before it is shown: transparent, untouchable and
    // one width aside, as position 1 means one full width. The animation in leads from there to
    // opacity 1 and position 0, while the animation out only fades.
    UIAnimator::Setup animation;
    animation.AnimationIn = { A { AnimationVersions::Fade, 1.0f, 0.5f }, A { AnimationVersions::MoveX, 0.0f, 0.5f } };
    animation.AnimationOut = { A { AnimationVersions::Fade, 0.0f, 0.25f } };
    animation.InitalAlpha = 0.0f;
    animation.InitalBlockRaycast = false;
    animation.InitalPositionX = 1.0f;
    auto& main = world.UI.AddView<MainView>(moments);
    auto& sliding = world.UI.AddView<AView>(moments, animation);
    world.UI.SetStartingView(main);
    world.Start();
    const float width = sliding.LayoutRect().Width;

    LogCapture log;
    world.UI.ShowView<AView>(true);
    EXPECT_FLOAT_EQ(sliding.Opacity(), 0.0f);
    EXPECT_FLOAT_EQ(sliding.Position().X, width) << "it starts one width to the right";
    EXPECT_FALSE(sliding.TakesTouchesSelf()) << "no touches until it is shown";
    EXPECT_FALSE(log.Contains("AView is shown!"));
    world.Wait(0.25);
    // Halfway through the half second the bounds are wide, so the check does not depend on the
    // exact curve of the fade.
    EXPECT_GT(sliding.Opacity(), 0.2f);
    EXPECT_LT(sliding.Opacity(), 1.0f);
    // Together with the wait before, 0.55 seconds have passed, just beyond the 0.5 of the
    // animation in.
    world.Wait(0.3);
    EXPECT_FLOAT_EQ(sliding.Opacity(), 1.0f);
    EXPECT_FLOAT_EQ(sliding.Position().X, 0.0f);
    EXPECT_TRUE(sliding.TakesTouchesSelf());
    EXPECT_TRUE(log.Contains("AView is shown!"));

    world.UI.ShowPreviousView();
    // The animation out has no MoveX, so the position jumps back to its resting value within the
    // call; opacity has a fade and therefore still starts from 1.
    EXPECT_FLOAT_EQ(sliding.Position().X, width) << "what the out-animation leaves alone rests at once";
    EXPECT_FLOAT_EQ(sliding.Opacity(), 1.0f) << "the fade follows the out-animation";
    EXPECT_FALSE(sliding.TakesTouchesSelf());
    // Past the fade of 0.25 seconds, after which the view is inactive and back at its resting
    // opacity.
    world.Wait(0.3);
    EXPECT_FALSE(sliding.ActiveSelf());
    EXPECT_FLOAT_EQ(sliding.Opacity(), 0.0f);

    // Reused: the in-animation plays again from the start.
    world.UI.ShowView<AView>(true);
    EXPECT_FLOAT_EQ(sliding.Opacity(), 0.0f);
    world.Wait(0.6);
    EXPECT_FLOAT_EQ(sliding.Opacity(), 1.0f);
}

TEST(UIManagerTest, ShowingAPanelAgainWhileItFadesOutLeavesOneSetOfBindings)
{
    NavigationWorld world;
    Moments moments;
    auto& main = world.UI.AddView<MainView>(moments);
    world.UI.SetStartingView(main);
    auto& panel = world.UI.AddPanel<AnyPanel>(Panel::PopUpAnimation());
    world.Start();
    Button& close = *panel.FindAs<Button>("_closeButton");

    world.UI.ShowPanel<AnyPanel>();
    world.Wait(0.3);
    close.Click();
    // Short enough to land inside the closing animation, which the assertion below makes sure of;
    // otherwise the test would cover an ordinary reopening.
    world.Wait(0.05);
    ASSERT_TRUE(panel.Hiding()) << "still fading out";
    world.UI.ShowPanel<AnyPanel>();
    EXPECT_FALSE(panel.Hiding()) << "the fade is cancelled";
    // Long enough for the cancelled fade to have ended, had it still been running.
    world.Wait(0.3);
    EXPECT_EQ(world.Panels(), (std::vector<std::string> { "AnyPanel" })) << "the cancelled fade never hides it";
    EXPECT_TRUE(panel.TakesTouchesSelf());

    // The first click has already been counted, so the count restarts. A second set of bindings
    // from the reopening would make it 2.
    panel.Closes = 0;
    close.Click();
    EXPECT_EQ(panel.Closes, 1) << "one set of bindings";
    world.Wait(0.3);
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_TRUE(main.TakesTouchesSelf());
}

// Each way of opening a panel while the warning is open, and whether the panel opens.
struct PanelCase {
    const char* Variant;
    std::function<void(UIManager&, AnyPanel&)> Open;
    bool OpensOverWarning;
    const char* ShownWith;
};

// The refusal depends on the overload, not on the panel: each case runs the same call twice, first
// with no panel open and then over the warning, in a world of its own so that nothing carries
// over.
TEST(UIManagerTest, SomePanelsRefuseToOpenOverAnother)
{
    const std::vector<PanelCase> cases {
        { "ShowPanel<T>()", [](UIManager& ui, AnyPanel&) { ui.ShowPanel<AnyPanel>(); }, true, "" },
        { "ShowPanel(panel)", [](UIManager& ui, AnyPanel& p) { ui.ShowPanel(p); }, false, "" },
        { "ShowPanel(panel, T)", [](UIManager& ui, AnyPanel& p) { ui.ShowPanel(p, 7); }, true, "int 7" },
        { "ShowPanel(panel, T, string)", [](UIManager& ui, AnyPanel& p) { ui.ShowPanel(p, 7, std::string("x")); }, false,
          "int 7 text x" },
        { "ShowPanel(panel, T, U)", [](UIManager& ui, AnyPanel& p) { ui.ShowPanel(p, 7, 8); }, false, "int 7 int 8" },
        { "ShowPanel(panel, string)", [](UIManager& ui, AnyPanel& p) { ui.ShowPanel(p, std::string("x")); }, true, "text x" },
        { "ShowPanel(panel, string, string)", [](UIManager& ui, AnyPanel& p) { ui.ShowPanel(p, "x", "y"); }, true,
          "text x text y" },
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.Variant);
        NavigationWorld world;
        Moments moments;
        world.UI.SetStartingView(world.UI.AddView<MainView>(moments));
        auto& warning = world.UI.AddPanel<WarningPanel>();
        auto& panel = world.UI.AddPanel<AnyPanel>();
        world.Start();

        // With no panel open every variant opens.
        c.Open(world.UI, panel);
        EXPECT_EQ(world.UI.CurrentPanel(), &panel);
        EXPECT_EQ(panel.ShownWith, c.ShownWith);
        world.UI.HidePanel(panel);
        // Lets the panel finish hiding, so that the second half starts without it on screen.
        world.Wait(0.5);

        world.UI.ShowPanel(warning, std::string("You don't have enough coins!"));
        // A marker that no variant produces, the empty text included, so a refused call can be
        // told from one that showed the panel without values.
        panel.ShownWith = "none";
        c.Open(world.UI, panel);
        if (c.OpensOverWarning) {
            EXPECT_EQ(world.UI.CurrentPanel(), &panel);
            EXPECT_EQ(world.Panels(), (std::vector<std::string> { "WarningPanel", "AnyPanel" }));
        } else {
            EXPECT_EQ(world.UI.CurrentPanel(), &warning);
            EXPECT_EQ(panel.ShownWith, "none") << "nothing is queued";
            EXPECT_EQ(world.Panels(), (std::vector<std::string> { "WarningPanel" }));
        }
    }
}

// Two things end at different times: the current panel slot empties as soon as hiding begins,
// while the view beneath gets its touches back only when a hiding has finished.
TEST(UIManagerTest, ClosingAPanelEmptiesTheSlotAndFreesTheViewOnlyWhenHidden)
{
    NavigationWorld world;
    Moments moments;
    auto& main = world.UI.AddView<MainView>(moments);
    world.UI.SetStartingView(main);
    auto& warning = world.UI.AddPanel<WarningPanel>();
    auto& panel = world.UI.AddPanel<AnyPanel>();
    world.Start();

    world.UI.ShowPanel<AnyPanel>();
    // The variant with a string opens over another panel, so both are open now and the slot holds
    // the warning.
    world.UI.ShowPanel(warning, std::string("No saved squads found!"));
    EXPECT_FALSE(main.TakesTouchesSelf()) << "the view beneath a panel takes no touches";
    EXPECT_FALSE(world.Tap(*main.FindChild("_button"))) << "the panels cover it";

    world.UI.HidePanel(warning);
    EXPECT_EQ(world.UI.CurrentPanel(), nullptr) << "even though a panel is still open beneath";
    // This variant refuses while the slot is taken, so its success shows that the slot was emptied
    // although the warning is still on screen.
    world.UI.ShowPanel(panel);
    EXPECT_EQ(world.UI.CurrentPanel(), &panel) << "the plain variant opens again";
    EXPECT_FALSE(main.TakesTouchesSelf()) << "the warning is still fading out";
    world.Wait(0.3);
    // AnyPanel is still open at this point: the end of the warning's hiding is enough, without a
    // count of the panels left.
    EXPECT_TRUE(main.TakesTouchesSelf()) << "any panel that finishes hiding frees the view";
    EXPECT_EQ(world.Panels(), (std::vector<std::string> { "AnyPanel" }));
}

TEST(UIManagerTest, TheWarningShowsItsMessageAndClosesFromBothButtons)
{
    for (const char* button : { "_closeButton", "_backgroundButton" }) {
        SCOPED_TRACE(button);
        NavigationWorld world;
        Moments moments;
        world.UI.SetStartingView(world.UI.AddView<MainView>(moments));
        auto& warning = world.UI.AddPanel<WarningPanel>();
        world.Start();
        LogCapture log;

        world.UI.ShowPanel(warning, std::string("Squad not fully set!"));
        EXPECT_TRUE(log.Contains("Squad not fully set!"));
        EXPECT_EQ(warning.FindAs<RichText>("_messageText")->Text(), "Squad not fully set!");
        // Gives the opening time to finish, so the tap meets a panel that takes touches.
        world.Wait(0.2);
        ASSERT_TRUE(world.Tap(*warning.FindChild(button)));
        world.Wait(0.2);
        EXPECT_TRUE(world.Panels().empty());
        EXPECT_EQ(warning.FindAs<RichText>("_messageText")->Text(), "") << "emptied when hidden";
    }
}

TEST(UIManagerTest, SliderColours)
{
    NavigationWorld world;
    struct Case {
        float Value;
        float Max;
        Color Expected;
    };
    // The limits depend on the maximum and are not one percentage: 149 of 200 is 74.5 percent and
    // red, while 50 of 100 is already orange. The pairs 80 and 79.9, 50 and 49, and 150 and 149
    // sit on either side of a limit, with the limit itself belonging to the better colour.
    const std::vector<Case> cases { { 80, 100, UIManager::GreenColor },  { 79.9f, 100, UIManager::OrangeColor },
                                    { 50, 100, UIManager::OrangeColor }, { 49, 100, UIManager::RedColor },
                                    { 175, 200, UIManager::GreenColor }, { 150, 200, UIManager::OrangeColor },
                                    { 149, 200, UIManager::RedColor },   { 100, 100, UIManager::GreenColor } };
    for (const Case& c : cases)
        EXPECT_EQ(world.UI.GetSliderColor(c.Value, c.Max), c.Expected) << c.Value << " of " << c.Max;

    LogCapture log;
    // An unsupported maximum gives red whatever the share, here 60 percent, and logs an error.
    EXPECT_EQ(world.UI.GetSliderColor(90, 150), UIManager::RedColor);
    EXPECT_TRUE(log.Contains("ERROR: Max value must be 100 or 200"));
}

TEST(UIManagerTest, TheTopMenuShowsTheViewsObjectsOnly)
{
    NavigationWorld world;
    Moments moments;
    auto& main = world.UI.AddView<MainView>(moments);
    auto& other = world.UI.AddView<AView>(moments);
    TopMenuController& bar = world.UI.TopMenu();
    // A view names the menu objects it wants through these pointers; the ones it leaves unset are
    // hidden while it is current.
    main.MiddleButton = &bar.Middle();
    main.RightButton = &bar.Right();
    other.LeftButton = &bar.Left();
    world.UI.SetStartingView(main);
    world.Start();

    EXPECT_FALSE(bar.Left().ActiveSelf());
    EXPECT_TRUE(bar.Middle().ActiveSelf());
    EXPECT_TRUE(bar.Right().ActiveSelf());
    world.UI.ShowView<AView>(true);
    EXPECT_TRUE(bar.Left().ActiveSelf());
    EXPECT_FALSE(bar.Middle().ActiveSelf());
    EXPECT_FALSE(bar.Right().ActiveSelf());
    // The bar and its parts can also be found by name, so renaming one breaks such lookups.
    EXPECT_EQ(world.UI.ResolveRoot("TopMenu"), &bar);
    EXPECT_EQ(bar.FindChild("CoinsText"), &bar.CoinsText());
    for (const char* part : { "Text", "Text2", "RatingValue", "RatingImage", "ChemistryValue", "ChemistryImage", "Button" })
        EXPECT_NE(bar.Middle().FindChild(part), nullptr) << part;
}

TEST(UIManagerTest, TheBackKeyClosesThePanelElseGoesBack)
{
    NavigationWorld world;
    Moments moments;
    auto& main = world.UI.AddView<MainView>(moments);
    auto& other = world.UI.AddView<AView>(moments);
    other.LeftButton = &world.UI.TopMenu().Left();
    other.BindsBack = true;
    world.UI.SetStartingView(main);
    world.UI.AddPanel<AnyPanel>();
    world.Start();
    world.UI.ShowView<AView>(true);

    // Opened over a view with a working back button, so both could answer the key and the test can
    // tell which did.
    world.UI.ShowPanel<AnyPanel>();
    world.Engine.GetInput().PressKey(InputKey::Back);
    world.Wait(0.1);
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(std::count(moments.begin(), moments.end(), "AView back"), 0) << "the panel took the key";
    world.Engine.GetInput().PressKey(InputKey::Back);
    // Checked without a wait, since the key reaches the view's button within the call.
    EXPECT_EQ(moments.back(), "AView back") << "the view's own back button did it";
}

TEST(UIManagerTest, ViewsWithTheBannerKeepItsRoomOnceItHasLoaded)
{
    NavigationWorld world;
    Moments moments;
    // The last argument asks for the banner's room; the other view leaves it out and keeps its
    // full height throughout.
    auto& withBanner = world.UI.AddView<MainView>(moments, UIAnimator::Setup {}, true);
    auto& without = world.UI.AddView<AView>(moments);
    world.UI.SetStartingView(withBanner);
    world.Start();
    EXPECT_FLOAT_EQ(world.UI.AdBannerHeight(), 0.0f);
    EXPECT_FLOAT_EQ(withBanner.AnchorMax().Y, 1.0f) << "nothing has loaded yet";

    world.Wait(HouseAdvertising::BANNER_LOAD_SECONDS + 0.1);
    // The banner's height is given in design units while AdBannerHeight reports output pixels,
    // hence the scale.
    const float pixels = HouseAdvertising::BANNER_HEIGHT * world.Engine.Root().PixelScale();
    EXPECT_FLOAT_EQ(world.UI.AdBannerHeight(), pixels);
    EXPECT_TRUE(world.Ads.BannerShown());
    const float screen = world.Engine.Root().ScreenRect().Height;
    // The anchor is the share of the screen left above the banner: a banner of 96 pixels on a
    // screen of 960, for instance, would give 0.9.
    EXPECT_NEAR(withBanner.AnchorMax().Y, (screen - pixels) / screen, 1e-5);
    EXPECT_FLOAT_EQ(without.AnchorMax().Y, 1.0f) << "a view without the banner fills the safe area";

    // The banner follows the current view: hidden for one that did not ask for it, shown again on
    // the way back.
    world.UI.ShowView<AView>(true);
    EXPECT_FALSE(world.Ads.BannerShown());
    world.UI.ShowPreviousView();
    EXPECT_TRUE(world.Ads.BannerShown());
}

TEST(UIManagerTest, OnEveryScreenViewsFillTheSafeAreaAndTheBannerSitsAtTheBottom)
{
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>> { { 540, 960 }, { 720, 1280 }, { 1080, 2340 }, { 1440, 3200 } }) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        NavigationWorld world({}, width, height);
        Moments moments;
        auto& withBanner = world.UI.AddView<MainView>(moments, UIAnimator::Setup {}, true);
        auto& without = world.UI.AddView<AView>(moments);
        world.UI.SetStartingView(withBanner);
        world.Start();
        world.Wait(HouseAdvertising::BANNER_LOAD_SECONDS + 0.1);
        // Brings the rectangles up to date before they are read, as anchors alone do not say where
        // a view lies.
        world.Engine.Root().UpdateLayout();
        const float canvasHeight = world.Engine.Root().DesignHeight();
        // The canvas is 1080 units wide on every screen and its height follows the shape: 540 x
        // 960 gives 1920 units and 1440 x 3200 gives 2400.
        EXPECT_NEAR(canvasHeight, 1080.0f * height / width, 0.5f);
        const Rect banner = world.Engine.Root().FindChild("AdBanner")->LayoutRect();
        EXPECT_NEAR(banner.Y + banner.Height, canvasHeight, 0.01f) << "the banner sits at the bottom";
        EXPECT_NEAR(banner.Height, HouseAdvertising::BANNER_HEIGHT, 0.01f);
        const Rect view = withBanner.LayoutRect();
        EXPECT_NEAR(view.Y, 0.0f, 0.01f);
        EXPECT_NEAR(view.Y + view.Height, banner.Y, 0.05f) << "the view ends where the banner starts";

        // The window grows taller: the canvas follows it and the banner keeps its height.
        world.Engine.GetRenderer().Resize(width, height * 5 / 4);
        world.Engine.Root().SetOutputSize(width, height * 5 / 4);
        world.Wait(0.1);
        world.Engine.Root().UpdateLayout();
        const Rect grown = withBanner.LayoutRect();
        // All the added height goes to the view, because the banner keeps its size in design
        // units.
        EXPECT_NEAR(grown.Height, world.Engine.Root().DesignHeight() - HouseAdvertising::BANNER_HEIGHT, 0.05f);
        world.UI.ShowView<AView>(true);
        world.Engine.Root().UpdateLayout();
        EXPECT_NEAR(without.LayoutRect().Height, world.Engine.Root().DesignHeight(), 0.05f) << "no banner: the whole canvas";
    }
}

TEST(UIManagerTest, ABannerThatNeverLoadsLeavesTheWholeScreen)
{
    // The same view as in the tests above asks for room, but with no banner ready none is taken
    // and the view keeps the full height.
    NavigationWorld world(HouseAdvertising::Options { .BannerReady = false });
    Moments moments;
    auto& view = world.UI.AddView<MainView>(moments, UIAnimator::Setup {}, true);
    world.UI.SetStartingView(view);
    world.Start();
    world.Wait(2.0);
    EXPECT_FLOAT_EQ(world.UI.AdBannerHeight(), 0.0f);
    EXPECT_FALSE(world.Ads.BannerShown());
    EXPECT_FLOAT_EQ(view.AnchorMax().Y, 1.0f);
}

TEST(UIManagerTest, TheFirstStartOpensTheFirstStartPanelOnce)
{
    NavigationWorld world;
    // False stands for a game not yet started before; Start opens the panel over the starting view
    // and leaves the setting true.
    Set(world.Settings, SettingsKeys::FIRST_START_GAME, false);
    Moments moments;
    world.UI.SetStartingView(world.UI.AddView<MainView>(moments));
    world.UI.SetFirstStartPanel(world.UI.AddPanel<AnyPanel>());
    // Must exist before Start, which writes the line that is looked for.
    LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Contains("Initializing UI"));
    EXPECT_EQ(world.UI.CurrentViewName(), "MainView");
    EXPECT_EQ(world.Panels(), (std::vector<std::string> { "AnyPanel" }));
    EXPECT_TRUE(Get(world.Settings, SettingsKeys::FIRST_START_GAME));
}

}
}
