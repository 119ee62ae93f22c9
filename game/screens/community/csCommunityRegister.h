#pragma once
// The community screens' template registrations, one per file of builders; the one public
// entry is RegisterCommunityTemplates().

namespace eng {
class GameObject;
}

namespace community {

void RegisterMailTemplates();
void RegisterNoticeTemplates();
void RegisterChatTemplates();
void RegisterUserinfoTemplates();

// Makes the screen at `path` under the scene canvas (position zero, scale one, canvas size)
// with `opener` as its m_objHideBack, not hidden (it lies inside the opener), active.
eng::GameObject* OpenOnCanvas(const char* path, eng::GameObject* opener);

}  // namespace community
