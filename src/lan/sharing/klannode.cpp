/*
 * Copies a JQNetworkLanNode field by field into a KLanNode, so that klannode.h needs only a
 * forward declaration of the network type.
 */
#include "lan/sharing/klannode.h"

#include "lan/network/jqnetworklan.h"

KLanNode::KLanNode(const JQNetworkLanNode &node)
    : nodeMarkSummary(node.nodeMarkSummary), dutyMark(node.dutyMark), dataPackageIndex(node.dataPackageIndex),
      lastActiveTime(node.lastActiveTime), ipList(node.ipList), appendData(node.appendData),
      matchAddress(node.matchAddress), isSelf(node.isSelf), fingerprint(node.fingerprint),
      certificate(node.certificate), pairingVersion(node.pairingVersion)
{
}
