#pragma once

namespace eng {

// The store's in-app review prompt.
class IReview {
public:
    virtual ~IReview() = default;
    virtual void RequestReview() = 0;
};

class LocalReview : public IReview {
public:
    void RequestReview() override;
    int Requests() const { return m_requests; }

private:
    int m_requests = 0;
};

}  // namespace eng
