#pragma once

#include <array>
#include <vector>

#include "model/CK7TMchNode.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNodeBase.h"
#include "model/K7TNodeTables.h"

class CK7TMchNameNode;

// The nodes of one tree that Decode and Encode move, each as a look-up by name would find
// it (null where that finds none).
struct CK7TRadioDataManager::Layout {
    struct Channel {
        CNode* node = nullptr;
        std::array<CNode*, CK7TMchNode::kAttributeCount> attributes{};
    };
    struct Group {
        CNode* node = nullptr;
        std::array<Channel, k7t::radio::kChannelsPerGroup> channels;
        CNode* priority = nullptr;
        CNode* call = nullptr;
    };
    struct Comment {
        CNode* node = nullptr;
        const CK7TMchNameNode* name = nullptr;  // the node when it is a channel comment
    };
    struct Free {
        CNode* node = nullptr;
        CNode* name = nullptr;
        CNode* rx = nullptr;
        CNode* tx = nullptr;
    };
    struct Weather {
        CNode* node = nullptr;
        CNode* atr = nullptr;
        CNode* comment = nullptr;
    };

    CNodeBase::ShapeStamp shape;
    CNode* channels = nullptr;
    std::array<Group, 3> groups;  // image order: USA, INT, CAN
    CNode* memory = nullptr;
    CNode* comments = nullptr;
    std::array<Comment, k7t::radio::kChannelsPerGroup> comment;
    CNode* free = nullptr;
    std::array<Free, k7t::radio::kFreeChannels> freeChannels;
    CNode* weather = nullptr;
    std::array<Weather, k7t::radio::kWeatherChannels> weatherChannels;
    std::vector<CNode*> settings;  // one per row of kSettingsMap, in order

    void Find(CNode* root)
    {
        FindChannels(root);
        FindOthers(root);
    }
    // The memory channels and their comments.
    void FindChannels(CNode* root);
    // The rest; then the layout holds for the tree's present shape.
    void FindOthers(CNode* root);
};
