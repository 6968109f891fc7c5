#pragma once

#include "engine/platform/http.h"
#include "game/core/menu_pages.h"

namespace game {

/// A row of the top list.
struct LVO {
    std::string uname = "dummyUname";
    std::string levelname = "dummyLeveName";  // the level's code
    int stars = 5;
    std::string played = "111";
};

/// The server's answer is the code of today's challenge.
WebRequest askForDailyChallenge();

/// None when the text is no JSON object with the array "alldata".
std::optional<std::vector<LVO>> readTopListPage(std::string_view text);

/// Fetches the top list and the code of today's challenge when its scene starts.
class DorrikJsonListParser : public Component, public DorrikJsonListParserState {
public:
    static inline Ref<DorrikJsonListParser> mee;
    static inline std::vector<LVO> AllUserLevelsList;

    static void getAllUserLevelData() { mee->startRoutine(mee->getTopLevelsList()); }
    /// So many capital letters.
    static std::string RandomString(int length);
    /// A row as Base64, and back. Text that holds no row throws.
    static std::string ObjectToStr(const LVO& row);
    static LVO StrToObject(std::string_view _data);

    void onStart() override;

private:
    Routine getTopLevelsList();
    Routine getDailyChallenge();
};

}  // namespace game
